/*
 * Carries the image from paint() to the scene graph. repaint() and changes of visibility, size or
 * pixel ratio request an update, and updatePaintNode() then builds a new node.
 */
#include "engine/widgets/Painted.h"

#include "base/Error.h"
#include "engine/Stage.h"

#include <QSGImageNode>

namespace engine {

void Painted::repaint() {
    // Qt draws nothing for an item without this flag, so the handlers below skip widgets that have
    // not yet asked for a repaint.
    setFlag(ItemHasContents);
    if (!m_ratioWatch)
        m_ratioWatch = connect(&stage(), &Stage::pixelRatioChanged, this, &QQuickItem::update);
    update();
}

void Painted::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneObject::itemChange(change, data);
    // Hiding counts too: the update then returns no node, which releases the texture.
    if (change == ItemVisibleHasChanged && flags().testFlag(ItemHasContents))
        update();
}

void Painted::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    if (now.size() != before.size() && flags().testFlag(ItemHasContents))
        update();
}

QSGNode* Painted::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The node owns its texture, so both go here.
    delete old;
    Picture picture;
    if (isVisible() && !size().isEmpty())
        base::guarded("paint", [&] { picture = paint(stage().pixelRatio()); });
    if (picture.image.isNull())
        return nullptr;

    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(picture.image, QQuickWindow::TextureCanUseAtlas));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(picture.image.rect());
    node->setRect(picture.place);
    return node;
}

} // namespace engine

#include "moc_Painted.cpp"
