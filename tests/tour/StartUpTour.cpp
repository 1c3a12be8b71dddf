/*
 * Follows a new player from the first launch to the main scene, with a picture at each stop. A
 * local HTTPS server supplies the announcement, and the certificate and configuration must be in
 * place before `startGame`.
 */
#include "shell/startup/LoadManage.h"
#include "shell/startup/LoginControl.h"
#include "support/servers/HttpsServer.h"
#include "tour/Tour.h"

namespace test {

TEST_F(Tour, StartUp) {
    HttpsServer patchServer;
    patchServer.serve(
        "/main/android_53/announcement.txt",
        "<color=#f7f07d>【开服公告】</"
        "color>\n各位主公：\n新服“逐鹿中原”现已开启。开服七日内每日签到，即可领取元宝与五星武将。\n\n"
        "<color=#f7f07d>【维护通知】</color>\n每周三 10:00 至 11:00 例行维护，请各位主公提前安排运输与远征。");
    Certificate::usual().trust();
    device.configure([&](platform::Config& config) {
        config.patch = {.enabled = false, .server = patchServer.url(), .publicKey = {}};
        config.roles.google = config.server.host;
        config.contacts = {.googleGroup = "100200300",
                           .appleGroup = {},
                           .account = "corvenna_kefu",
                           .downloadLink = "https://example.com/corvenna?code=5e3"};
        // One password serves the three names, as it is the one in the server's settings.
        config.quickLogin = {{"veteran", "newcomer", "operator"}, server.settings().password};
    });
    startGame();
    waitUntil([&] { return shows("开服公告"); });
    picture("announcement");
    tap("确定");
    picture("login");

    for (const auto& [caption, name] : {std::pair{"注册帐号", "registration"}, {"忘记密码", "password-reset"}}) {
        tap(caption);
        picture(name);
        tap("关闭");
    }
    tap("快速登录");
    picture("quick-login");
    // This account has no role yet, which is why the login leads to role creation.
    tap("newcomer");
    tap("登录");
    wait(0.2);
    picture("login-busy");

    wait(3.5);
    picture("role-creation");
    tap("进入游戏");
    // At least 60, not exactly 60, because the progress may jump past a value between two checks.
    waitUntil([] { return engine::find<HX::LoadManage>()->num() >= 60; });
    picture("loading");
    waitUntil([] { return bool(HX::hub()); });
}

} // namespace test
