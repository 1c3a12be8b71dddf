#include "tour/Tour.h"

namespace test {

TEST_F(Tour, Rewards) {
    // Only this platform mode has a way to the recharge panel.
    device.configure([](platform::Config& config) { config.roles.google = config.server.host; });
    enterMainScene();
    tapMenu("福利");
    picture("welfare");
    tap("兑换");
    tap("增加");
    picture("welfare-exchange");
    tap("关闭");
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
    tapMenu("充值");
    picture("recharge");
    tapMenu("招将");
    picture("recruit");
}

} // namespace test
