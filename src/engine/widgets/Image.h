#pragma once

#include "engine/widgets/Painted.h"

#include <functional>

namespace engine {

/// Shows a sprite, as large as fits. Also the model of a progress bar, whose skin draws `fillAmount`.
class Image : public engine::Painted {
    Q_OBJECT
    QML_NAMED_ELEMENT(Picture)
    Q_PROPERTY(QString sprite READ sprite WRITE setSprite NOTIFY spriteChanged)
    /// Off for a skin that gives the sprite's name a look of its own, such as a caption.
    Q_PROPERTY(bool drawsSprite MEMBER m_drawsSprite)
    Q_PROPERTY(float fillAmount READ fillAmount WRITE setFillAmount NOTIFY fillAmountChanged)

public:
    /// Draws the named sprite as large as fits a size in pixels; throws when there is no such sprite.
    using SpriteSource = std::function<QImage(const Sprite&, QSize)>;
    static void setSpriteSource(SpriteSource source);

    const Sprite& sprite() const { return m_sprite; }
    void setSprite(const Sprite& sprite);

    /// The share of the width that is drawn, from the left. What is written is kept within 0 and 1; NaN counts as 0.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);

Q_SIGNALS:
    void spriteChanged();
    void fillAmountChanged();

private:
    Picture paint(qreal pixelRatio) override;

    Sprite m_sprite;
    float m_fillAmount = 1;
    bool m_drawsSprite = true;
};

} // namespace engine
