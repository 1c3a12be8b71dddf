/*
 * Tours the reward panels in one long leg: welfare with its exchanges, VIP levels and gifts,
 * online time, sign-in, recharge, recruiting and prestige. Buttons and gifts further down are
 * scrolled to first, since a picture shows only what is in view.
 */
#include "city/welfare/FuliManage.h"
#include "tour/Tour.h"

namespace test {

TEST_F(Tour, Rewards) {
    // Only this platform mode has a way to the recharge panel.
    device.configure([](platform::Config& config) { config.roles.google = config.server.host; });
    enterMainScene();
    tapMenu("福利");
    picture("welfare");
    scrollTo(*HX::FuliManage::instanse()->junzi_all_btn);
    picture("welfare-exchanges");
    tap("VIP 4");
    picture("vip-levels");

    tap("在线");
    wait(1);
    picture("online");
    tap("今日收获");
    picture("day-summary");
    tap("关闭");

    tap("签到");
    picture("sign-in");
    tap("礼包");
    picture("vip-gifts");
    scrollTo(*engine::findObject("gift_11"));
    picture("vip-gifts-locked");
    tapMenu("充值");
    picture("recharge");
    tapMenu("招将");
    picture("recruit");

    tapMenu("威望");
    wait(2);
    picture("prestige-generals");
    tap("道具");
    wait(2);
    picture("prestige-items");
}

} // namespace test
