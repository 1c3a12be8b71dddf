/*
 * Wires the five buttons of the transport menu. A press hides the menu and opens the button's
 * panel; three of the buttons check the player's level first.
 */
#include "city/convoys/Yunshu_btns.h"

#include "shell/Screen.h"

namespace HX {

void Yunshu_btns::start() {
    PATCHABLE();
    yunshu_btn->onClick.add(this, [this] { leaveIfAllowed("yunshuManage"); });
    lueduo_btn->onClick.add(this, [this] { leaveIfAllowed("lueduoManage"); });
    jiangping_btn->onClick.add(this, [this] { leaveIfAllowed("lotteryManage"); });
    normalPlane_btn->onClick.add(this, [this] { leaveFor("normalEventPlane"); });
    specialPlane_btn->onClick.add(this, [this] { leaveFor("specilEventPlane"); });
}

void Yunshu_btns::leaveFor(const QString& panel) {
    object().hide();
    openPanel(panel);
}

// A refusal returns before `leaveFor`, so the menu stays open. The level is read at each press, so
// reaching 30 takes effect at once.
void Yunshu_btns::leaveIfAllowed(const QString& panel) {
    constexpr int requiredLevel = 30;
    if (account()->level < requiredLevel)
        return toast("需要主公等级30及以上");
    leaveFor(panel);
}

} // namespace HX

#include "moc_Yunshu_btns.cpp"
