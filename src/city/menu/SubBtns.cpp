#include "city/menu/SubBtns.h"

#include "shell/Screen.h"

namespace HX {

void SubBtns::start() {
    PATCHABLE();
    link(*neizheng_btn, "NeizhengSkill");
    link(*yizhan_btn, "yizhanPlane");
    link(*bingbu_btn, "bingbuPlane");
    link(*jianshe_btn, "jianshePlane");
    link(*xunlianchang_btn, "xunlianchangPlane");
    link(*tiantan_btn, "tiantanPlane");
    whenPanelOpens(this, [this] { content->show(); });
}

void SubBtns::handle_btn() {
    PATCHABLE();
    content->hide();
}

void SubBtns::link(engine::Button& button, const QString& panel) {
    button.setSelected(panel == panelNameOf(*this));
    button.onClick.add(this, [this, panel] {
        handle_btn();
        openPanel(panel);
    });
}

} // namespace HX

#include "moc_SubBtns.cpp"
