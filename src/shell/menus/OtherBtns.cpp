#include "shell/menus/OtherBtns.h"

#include "shell/Screen.h"
#include "shell/startup/PlatformSet.h"

namespace HX {

void OtherBtns::start() {
    PATCHABLE();
    opensPanel(jiangkuManage_btn, "chuanZhenPlane_1");
    opensPanel(zhaojiangManage_btn, "zhaojiangManage");
    opensPanel(fuli_btn, "FuliManage");
    opensPanel(zhanyi_btn, "zhanyiSet");
    opensPanel(xunbao_btn, "XunbaoManage");
    opensPanel(paiming_btn, "zhandouliRankingPlane");
    opensPanel(youxiang_btn, "MailManage");
    opensPanel(battle_btn, "battle");
    opensPanel(neizheng_btn, "jianshePlane");
    opensPanel(jingji_btn, "ArmyGroup_1");
    opensPanel(bagother_btn, "BagPlane_other");
    opensPanel(event_btn, "normalEventPlane");
    yuanzheng_btn->onClick.add(
        [] { openPanel(account()->yuanZheng_process.empty() ? "yuanzhengdui_1" : "_yuanzheng"); });
    back_btn->onClick.add(this, [this] {
        object().hide();
        mainBtns_go->show();
    });

    chongzhi_btn->setInteractable(chongzhi_intercable && RW::PlatformSet::type() != RW::playformType::apple);
    if (const QString panel = panelNameOf(*this); !panel.isEmpty())
        jingji_btn->setInteractable(!panel.contains(u"select"));
}

} // namespace HX

#include "moc_OtherBtns.cpp"
