/*
 * Tours the main screen and what is reached from it: realm, menu, settings, server notices,
 * rankings, reroll and the operator console. Where a picture depends on the player's state, the
 * leg changes that state on the server with `edit`, and the change reaches the client as a push.
 */
#include "items/bag/BagManage.h"
#include "items/icons/BagItem.h"
#include "shell/console/ChongZhiServer.h"
#include "tour/Tour.h"

namespace test {

TEST_F(Tour, MainScreen) {
    enterMainScene();
    edit([](standin::Player& player) {
        player.doubleRewardTime = 5400;
        ++player.jifen;
    });
    wait(1);
    tap("领地");
    picture("realm");
    tap("关闭");
    tap("更多");
    picture("menu");
    tap("设置");
    picture("settings");
}

TEST_F(Tour, ServerNotices) {
    enterMainScene();
    tapMenu("邮件");
    // Both notices are server calls, which are sent and not stored, so the picture has to follow
    // at once.
    edit([](standin::Player& player) {
        player.hall_show("恭喜<color=#84fa95>曹孟德</color>招募到五星武将赵云");
        player.hall_show("竞技报名已经开始，请各位主公整军备战");
    });
    picture("broadcast");
    edit([](standin::Player& player) { player.oncomfirm_MSG("主公，您的远征队已经凯旋。"); });
    picture("message");
    tap("确定");
    // Unlike the calls above this is a field, pushed when the edit ends because its value has
    // changed.
    edit([](standin::Player& player) { player.quitgame_show = "服务器将于(02:00)进行维护"; });
    wait(5);
    tapMenu("排名");
    picture("maintenance");
}

TEST_F(Tour, Rankings) {
    enterMainScene();
    tapMenu("排名");
    picture("ranking-power");
    tap("元宝榜");
    picture("ranking-gold");
    tap("白银榜");
    picture("ranking-silver");
}

TEST_F(Tour, Reroll) {
    enterMainScene();
    // Replaces the whole bag, so that cell 0 below is sure to hold the stone.
    edit([](standin::Player& player) { player.bagitems = {{.index = ItemId::MendingStone, .num = 12}}; });
    tapMenu("背包");
    tap(cell<HX::BagItem>(HX::BagManage::of(HX::BagManage::bagPanel)->scrollPlane, 0)->logo_img);
    tap("高级洗练");
    picture("reroll");
    tap("继续洗练");
    picture("reroll-shortage");
}

TEST_F(Tour, Console) {
    device.configure([](platform::Config& config) { config.roles.test = config.server.host; });
    enterMainScene(standin::account::admin);
    wait(1);
    picture("operator-header");
    tap("管理");
    picture("console");
    const auto console = engine::find<HX::ChongZhiServer>();
    // 1001 is the veteran's role id, so the query finds a player who exists.
    type(console->roleid_txt, "1001");
    tap("查询");
    tap("+1000");
    picture("console-credit");
    tap("+1", engine::findObject("物品"));
    picture("console-choices");
    tap(in<engine::Dropdown>("物品"));
    picture("console-dropdown");
    clickAt({8, 8});
    tap("充值记录");
    picture("console-pending");
    tap("帐号管理");
    picture("console-account");
}

} // namespace test
