/*
 * Wires three tab buttons, so that each opens the panel of the squad with its own number.
 */
#include "army/expedition/Yuanzhengdui_btns.h"

#include "shell/Screen.h"

namespace HX {

void Yuanzhengdui_btns::start() {
    PATCHABLE();
    opensPanel(chuanZhen_1_btn, "yuanzhengdui_1");
    opensPanel(chuanZhen_2_btn, "yuanzhengdui_2");
    opensPanel(chuanZhen_3_btn, "yuanzhengdui_3");
}

} // namespace HX

#include "moc_Yuanzhengdui_btns.cpp"
