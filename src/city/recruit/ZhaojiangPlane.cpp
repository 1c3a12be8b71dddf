/*
 * Shows either the free or the ordinary button for the first two kinds of draw, by the account's
 * free counts, and sends a request for each draw. Each event's name is also its slot's name, so
 * the two must be renamed together.
 */
#include "city/recruit/ZhaojiangPlane.h"

#include "shell/Screen.h"

namespace HX {

void ZhaojiangPlane::start() {
    PATCHABLE();
    for (const char* event : {"onChoujiang_1_freeChanged", "onChoujiang_2_freeChanged"})
        Veltor::Event::registerOut(event, this, event);
    // Draws the present counts, so the buttons are right before any event comes.
    onChoujiang_1_freeChanged();
    onChoujiang_2_freeChanged();
}

void ZhaojiangPlane::choujiang_1() {
    PATCHABLE();
    requests().choujiang_1();
}

void ZhaojiangPlane::choujiang_2() {
    PATCHABLE();
    requests().choujiang_2();
}

void ZhaojiangPlane::choujiang_3() {
    PATCHABLE();
    requests().choujiang_3();
}

void ZhaojiangPlane::onChoujiang_1_freeChanged() {
    PATCHABLE();
    btn_1_free->setActive(account()->choujiang_1_free > 0);
    // Taken from the free button's state, so exactly one of the two is active.
    btn_1->setActive(!btn_1_free->isActive());
}

void ZhaojiangPlane::onChoujiang_2_freeChanged() {
    PATCHABLE();
    btn_2_free->setActive(account()->choujiang_2_free > 0);
    btn_2->setActive(!btn_2_free->isActive());
}

} // namespace HX

#include "moc_ZhaojiangPlane.cpp"
