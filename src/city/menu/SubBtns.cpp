/*
 * Ties six buttons to panel names. A press hides the menu's content, then has the navigation
 * switch to that panel.
 */
#include "city/menu/SubBtns.h"

#include "shell/Screen.h"
#include "shell/rw/UIControle.h"

namespace HX {

void SubBtns::start() {
    PATCHABLE();
    // Set before the buttons are linked, as their handlers use it without a check.
    navigation = engine::find<RW::UIControle>();
    link(*neizheng_btn, "NeizhengSkill");
    link(*yizhan_btn, "yizhanPlane");
    link(*bingbu_btn, "bingbuPlane");
    link(*jianshe_btn, "jianshePlane");
    link(*xunlianchang_btn, "xunlianchangPlane");
    link(*tiantan_btn, "tiantanPlane");
}

void SubBtns::handle_btn() {
    PATCHABLE();
    content->hide();
}

void SubBtns::link(engine::Button& button, const QString& panel) {
    // `panel` is copied, because the handler outlives the reference passed in.
    button.onClick.add(this, [this, panel] {
        handle_btn();
        navigation->setCurrentUIByName(panel);
    });
}

} // namespace HX

#include "moc_SubBtns.cpp"
