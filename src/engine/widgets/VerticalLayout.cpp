/*
 * Places the active children one below another and publishes the stack's height as implicit
 * height. A new child, a change of its height or visibility and a new width of the layout request
 * a polish, which runs the same rebuild that code can call directly.
 */
#include "engine/widgets/VerticalLayout.h"

#include "engine/widgets/Text.h"

namespace engine {

void VerticalLayout::rebuild() {
    qreal top = 0;
    for (QQuickItem* child : childItems()) {
        const auto* line = qobject_cast<SceneObject*>(child);
        if (!line || !line->isActive())
            continue;
        // Set before measuring, since wrapped text needs the width to find its height.
        child->setWidth(width());
        for (const auto& text : line->allInChildren<Text>())
            text->measure();
        child->setPosition({0, top});
        top += child->height() + m_spacing;
    }
    // Takes off the gap after the last child; without children that could be negative, hence the
    // floor of 0.
    setImplicitHeight(std::max(0.0, top - m_spacing));
}

void VerticalLayout::updatePolish() {
    rebuild();
}

void VerticalLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneObject::itemChange(change, data);
    if (change != ItemChildAddedChange)
        return;
    connect(data.item, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    polish();
}

void VerticalLayout::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    if (now.width() != before.width())
        polish();
}

} // namespace engine

#include "moc_VerticalLayout.cpp"
