/*
 * Connects three buttons at start, each to the panel whose name ends in the button's own number.
 */
#include "shell/widgets/ChuanZhenPlane_btns.h"

#include "shell/Screen.h"

namespace HX {

void ChuanZhenPlane_btns::start() {
    PATCHABLE();
    opensPanel(chuanZhen_1_btn, "chuanZhenPlane_1");
    opensPanel(chuanZhen_2_btn, "chuanZhenPlane_2");
    opensPanel(chuanZhen_3_btn, "chuanZhenPlane_3");
}

} // namespace HX

#include "moc_ChuanZhenPlane_btns.cpp"
