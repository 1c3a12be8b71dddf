#include "shell/rw/UIItem.h"

namespace RW {
namespace {

/// The parent is the panel's view: a panel that lies over it is in sight, one that rests beside it is neither drawn nor
/// tapped.
bool liesOverParent(const engine::SceneObject& panel) {
    const QQuickItem* view = panel.parentItem();
    return view && QRectF(panel.position(), panel.size()).intersects(QRectF(QPointF(), view->size()));
}

} // namespace

void UIItem::awake() {
    PATCHABLE();
    initposition = object().position();
    object().setInView(liesOverParent(object()));
}

void UIItem::setCurrentUI() {
    PATCHABLE();
    object().setX(0);
    object().setInView(true);
}

void UIItem::resumePosition() {
    PATCHABLE();
    object().setPosition(initposition);
    object().setInView(liesOverParent(object()));
}

} // namespace RW

#include "moc_UIItem.cpp"
