#include "shell/rw/UIItem.h"

namespace RW {

void UIItem::awake() {
    PATCHABLE();
    initposition = object().position();
    object().setInView(false);
}

void UIItem::setCurrentUI() {
    PATCHABLE();
    object().setX(0);
    object().setInView(true);
}

void UIItem::resumePosition() {
    PATCHABLE();
    object().setPosition(initposition);
    object().setInView(false);
}

} // namespace RW

#include "moc_UIItem.cpp"
