#pragma once

#include "base/Text.h"
#include "engine/Component.h"

#define COLOR_TAG(name, tag)                                                                                           \
    Q_PROPERTY(QString name READ read_##name CONSTANT)                                                                 \
public:                                                                                                                \
    static constexpr char name[] = tag;                                                                                \
    static QString read_##name() {                                                                                     \
        return QStringLiteral(tag);                                                                                    \
    }

namespace RW {

/// Stretches its object to the screen's aspect ratio. Also the home of the colour tags of all texts.
class AutoScale : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, canScaleX)
    SCENE_VALUE(float, gameWidth, 960)
    SCENE_VALUE(bool, canScaleY)
    SCENE_VALUE(float, gameHeight, 640)
    /// The aspect ratios of the screen and of the game, taken at the start.
    SCRIPT_FIELD(float, swsh)
    SCRIPT_FIELD(float, gwgh)

    // Within a hue the number grows with the saturation. The server's plunder reports contain `blue_2` as it is.
    // clang-format off
    COLOR_TAG(white, "<color=#ffffff>")
    COLOR_TAG(red_1, "<color=#fac8cf>")
    COLOR_TAG(red_2, "<color=#f98c9b>")
    COLOR_TAG(red_3, "<color=#fa455e>")
    COLOR_TAG(blue_1, "<color=#cacdfb>")
    COLOR_TAG(blue_2, "<color=#8089f6>")
    COLOR_TAG(blue_3, "<color=#4551fa>")
    COLOR_TAG(green_1, "<color=#cafbd1>")
    COLOR_TAG(green_2, "<color=#84fa95>")
    COLOR_TAG(green_3, "<color=#39f954>")
    COLOR_TAG(yellow_1, "<color=#f9f5bc>")
    COLOR_TAG(yellow_2, "<color=#f7f07d>")
    COLOR_TAG(yellow_3, "<color=#f9ee39>")
    COLOR_TAG(gray_1, "<color=#BAB9B9>")
    COLOR_TAG(gray_2, "<color=#6D6D6D>")
    COLOR_TAG(gray_3, "<color=#414141>")
    COLOR_TAG(colorEnd, "</color>")
    COLOR_TAG(skill_color, "<color=#FFD675>")
    COLOR_TAG(start_level_2, "<color=#F8FD00>")
    COLOR_TAG(start_level_3, "<color=#EC7311>")
    COLOR_TAG(start_level_4, "<color=#EC1A8C>")
    COLOR_TAG(start_level_1, "<color=#37F313>")
    // clang-format on

public Q_SLOTS:
    void printScreen();

private:
    /// An object's scale along each axis.
    class Stretch : public QQuickTransform {
    public:
        void setFactors(QSizeF factors);
        QSizeF factors() const { return m_factors; }
        void applyTo(QMatrix4x4* matrix) const override;

    private:
        QSizeF m_factors{1, 1};
    };

    void start() override;
    void update() override;

    Stretch m_stretch;
};

/// `value` between a colour tag and its end: `colored(AutoScale::red_3, price)`.
template <class Value>
QString colored(const QString& tag, const Value& value) {
    return tag + base::toText(value) + AutoScale::colorEnd;
}

} // namespace RW

#undef COLOR_TAG
