/*
 * Shows a troop's stance by which of two objects is active, and reads it back from them, so no
 * separate state is kept.
 */
#include "army/troops/GongFang.h"

namespace HX {

int GongFang::state() const {
    PATCHABLE_R(int);
    return gong_go->isActive() ? Attacking : fang_go->isActive() ? Defending : Idle;
}

void GongFang::setState(int state) {
    PATCHABLE(state);
    gong_go->setActive(state == Attacking);
    fang_go->setActive(state == Defending);
}

void GongFang::start() {
    PATCHABLE();
    setState(Idle);
}

} // namespace HX

#include "moc_GongFang.cpp"
