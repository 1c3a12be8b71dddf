#pragma once

#include "engine/Engine.h"

namespace RW {

/// A number drawn with one picture for each character.
class GameFont : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, isShowPositive)
    /// Each is known by the last part of its name: "0" to "9" (as in "word:7"), `NEGATIVE` or `POSITIVE`.
    SCENE_VALUE(QStringList, font_sprites)
    /// From left to right. Characters beyond the last are not drawn.
    SCENE_LIST(engine::Image, images)
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    static constexpr char NEGATIVE[] = "negative";
    static constexpr char POSITIVE[] = "positive";

    /// What the pictures show; 0 while there are none.
    int value() const;
    void setValue(int value);

public Q_SLOTS:
    /// Empty when the font has no picture of that character.
    QString getSpriteByName(const QString& character) const;
    /// The characters that the pictures show.
    QString getStringBySpriteName() const;
    void printvalue() const;

private:
    void start() override;
};

} // namespace RW
