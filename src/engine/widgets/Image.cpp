/*
 * Draws a named sprite through one source function shared by all images; it must be set before a
 * sprite is painted. Setters store a value and ask for a repaint, and paint() does the work.
 */
#include "engine/widgets/Image.h"

namespace engine {
namespace {

Image::SpriteSource spriteSource;

} // namespace

void Image::setSpriteSource(SpriteSource source) {
    spriteSource = std::move(source);
}

void Image::setSprite(const Sprite& sprite) {
    if (std::exchange(m_sprite, sprite) == sprite)
        return;
    repaint();
    Q_EMIT spriteChanged();
}

void Image::setFillAmount(float amount) {
    amount = amount > 0 ? std::min(amount, 1.0f) : 0.0f;
    if (std::exchange(m_fillAmount, amount) == amount)
        return;
    repaint();
    Q_EMIT fillAmountChanged();
}

Painted::Picture Image::paint(qreal pixelRatio) {
    if (m_sprite.isEmpty() || !m_drawsSprite || m_fillAmount == 0)
        return {};
    QImage image = spriteSource(m_sprite, (size() * pixelRatio).toSize());
    // Taken before the crop, so a partial fill keeps the full picture's left edge: a 100 wide
    // sprite in a 200 wide widget starts at 50 even when only 25 is drawn.
    const QSizeF slack = size() - QSizeF(image.size()) / pixelRatio;
    if (m_fillAmount < 1)
        image = image.copy(0, 0, qCeil(image.width() * m_fillAmount), image.height());
    const QPointF corner = QPoint(qRound(slack.width() / 2), qRound(slack.height() / 2));
    return {image, {corner, QSizeF(image.size()) / pixelRatio}};
}

} // namespace engine

#include "moc_Image.cpp"
