// What the hub shows of the player: the header, the campaign line and the clock.

#include "army/arena/ArmyGroupManage.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "tables/Campaigns.h"
#include "tables/Generals.h"

namespace HX {
namespace {

// Levels 0 and 1 get no console button.
constexpr int lowestOperatorLevel = 2;

/// A building's experience comes in hundredths of a percent.
QString buildingExperience(int hundredths) {
    // 1234 gives 12.34%; an integer division would lose the .34.
    return base::format("{0}%", static_cast<float>(hundredths) / 100);
}

} // namespace

// Rewrites the whole header whichever property changed. The player must exist, which start()
// checks before its direct call.
void MainUIData::onPropertiesChanged() {
    PATCHABLE();
    const Account& player = *account();
    playername_txt->setText(player.playername);
    roleid_txt->setText(base::format("ID：{0}", player.dbid));
    level_txt->setNumber(player.level);
    // Printed as it comes, unlike the buildings' hundredths below.
    level_exp_txt->setText(base::format("{0}%", player.level_exp));
    junshi_txt->setNumber(player.junshi);
    neizheng_txt->setNumber(player.neizheng);

    huangjin_txt->setNumber(player.huangjin);
    baiyi_txt->setNumber(player.baiyi);
    jifen_txt->setNumber(player.jifen);
    jinqian_txt->setNumber(player.jinqian);
    tiekuang_txt->setNumber(player.tiekuang);
    liangshi_txt->setNumber(player.liangshi);

    zhucheng_level_txt->setNumber(player.zhucheng_level);
    zhucheng_exp_txt->setText(buildingExperience(player.zhucheng_exp));
    liantie_level_txt->setNumber(player.liantie_level);
    liantie_exp_txt->setText(buildingExperience(player.liantie_exp));
    nongye_level_txt->setNumber(player.nongye_level);
    nongye_exp_txt->setText(buildingExperience(player.nongye_exp));

    ranking_huangjin_txt->setNumber(player.ranking_huangjin);
    ranking_baiyi_txt->setNumber(player.ranking_baiyi);
    // Taken from `zhandouli`, not from a ranking field like its two neighbours.
    ranking_zhandouli_txt->setNumber(player.zhandouli);
    gongxun_txt->setText(base::format("功勋：{0}", player.gongxun));
    yunshu_times_txt->setText(base::format("运输{0}/3", player.timeOfyunshu));
    lueduo_times_txt->setText(base::format("掠夺{0}/3", player.timeOflueduo));
    jingongdian_txt->setText(base::format("进贡点：{0}", player.jingongdian));

    server_btn_go->setActive(player.managerLevel >= lowestOperatorLevel);
    // Hidden at 0. The old text may stay, as it is rewritten whenever the line is shown.
    doubletime_txt->setActive(player.doubleRewardTime > 0);
    if (player.doubleRewardTime > 0)
        doubletime_txt->setText(base::format("双倍收益时间:{0}", base::formatDuration(player.doubleRewardTime)));
}

void MainUIData::onCurentZhanyiChanged() {
    PATCHABLE();
    // With 50 campaigns, a player at 51 still sees number 50.
    const int number = std::min(account()->curentZhanyi, Excel::Campaigns::rowCount());
    // Rows count from 1. This also covers an empty table; the line then keeps what it showed.
    if (number < 1)
        return;
    const Excel::CampaignRow& campaign = Excel::Campaigns::row(number);
    zhanyiName_txt->setText(campaign.name());
    // A campaign that names no general has no leader to show.
    const std::vector<int> generals = campaign.generals();
    // The first general listed is the leader; the empty string removes the previous campaign's.
    boss_txt->setText(generals.empty() ? QString() : Excel::Generals::row(generals.front()).name());
}

void MainUIData::onServertimeChanged() {
    PATCHABLE();
    time_txt->setText(base::toText(fromTimedelta(account()->servertime)));
    // update() raises this each frame and shows the spinner above 300, so the next frame hides it.
    losttick = 0;
    // Checked at each push of the time, so the shortcut follows the sign-up without an event of
    // its own.
    jinji_btn->setActive(HX::ArmyGroupManage::isbaoming() && account()->isjingji <= 0);
}

} // namespace HX
