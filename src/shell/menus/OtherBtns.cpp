#include "shell/menus/OtherBtns.h"

#include "shell/Screen.h"
#include "shell/rw/UIControle.h"
#include "shell/startup/PlatformSet.h"

namespace HX {

void OtherBtns::start() {
    PATCHABLE();
    const base::Ref navigation = engine::stage().scene()->get<RW::UIControle>();
    const auto opens = [&](const base::Ref<engine::Button>& button, const QString& panel) {
        button->onClick.add([navigation, panel] { navigation->setCurrentUIByName(panel); });
    };
    opens(jiangkuManage_btn, "chuanZhenPlane_1");
    opens(zhaojiangManage_btn, "zhaojiangManage");
    opens(fuli_btn, "FuliManage");
    opens(zhanyi_btn, "zhanyiSet");
    opens(xunbao_btn, "XunbaoManage");
    opens(paiming_btn, "zhandouliRankingPlane");
    opens(youxiang_btn, "MailManage");
    opens(battle_btn, "battle");
    opens(neizheng_btn, "jianshePlane");
    opens(jingji_btn, "ArmyGroup_1");
    opens(bagother_btn, "BagPlane_other");
    opens(event_btn, "normalEventPlane");
    yuanzheng_btn->onClick.add([navigation] {
        navigation->setCurrentUIByName(account()->yuanZheng_process.empty() ? "yuanzhengdui_1" : "_yuanzheng");
    });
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
