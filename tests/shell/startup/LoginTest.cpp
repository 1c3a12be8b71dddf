/*
 * Plays the login from the typed account to the main scene, along with the ways in which an
 * attempt can end early. Each test starts the game against a local test server, scripts the
 * server's answer and then reads toasts, buttons, spinner and progress. Settings made through
 * `device.configure` come before `startGame()`, and a test that changes them starts the game
 * again. Some tests patch a function to observe a moment that would pass within one frame.
 */
#include "base/Patch.h"
#include "items/icons/ItemFamily.h"
#include "items/icons/ItemSprites.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/rw/Util.h"
#include "shell/startup/CreateRoleManage.h"
#include "shell/startup/LoginSceneTest.h"
#include "shell/startup/PlatformSet.h"
#include "shell/startup/TestServer.h"
#include "support/servers/LoopbackServer.h"
#include "tables/Generals.h"

namespace test {
namespace {

class Login : public LoginSceneTest {
protected:
    // Checks that a failed attempt has ended: one message, the button enabled, no spinner, and the
    // form still there two seconds later.
    void expectUsableForm(const QString& message) {
        waitUntil([&] { return !toasts().isEmpty(); });
        // The extra frames give a second message time to appear, which the exact comparison below
        // would then catch.
        frames(6);
        EXPECT_THAT(toasts(), ElementsAre(message));
        EXPECT_TRUE(form()->login_btn->isInteractable());
        EXPECT_FALSE(isSpinning());
        wait(2.1);
        EXPECT_TRUE(form()->login_btn->isVisible());
    }
};

TEST_F(Login, TheKeyboardAloneLeadsToTheMainSceneAndTheNextRunRemembers) {
    server.edit([](standin::Player& player) { player.setPassword("open-sesame"); });
    startGame();
    typeText("veteran");
    // Return in the account field must not start a login while the password is empty; Tab then
    // leads to the password field.
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(isSpinning()) << "there is no password yet";
    pressKey(Qt::Key_Tab);
    typeText("open-sesame");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(isSpinning());
    EXPECT_FALSE(form()->login_btn->isInteractable());
    pressKey(Qt::Key_Backspace); // an edit while waiting is not what the server accepts

    wait(0.9);
    EXPECT_THAT(toasts(), IsEmpty());
    waitUntil([&] { return shows("登陆成功"); });
    EXPECT_FALSE(isSpinning());
    int shown = loading()->num();
    int target = loading()->currentNUM;
    bool hasRested = false; // a frame has passed with the number at its target
    int readings = 0;
    // The loop ends when the loader is gone. Until then the number may grow by at most 1 per
    // frame, and a new target may appear only after the old one has been on screen.
    waitUntil([&] {
        if (!loading())
            return true;
        EXPECT_TRUE(loading()->num_txt->isVisible());
        const int now = loading()->num();
        EXPECT_THAT(now - shown, testing::AnyOf(0, 1));
        if (loading()->currentNUM != target) {
            EXPECT_TRUE(hasRested) << "the progress is read again before " << target << "% is shown";
            target = loading()->currentNUM;
            ++readings;
        }
        // This compares with the number of the frame before, so it must run before `shown` is
        // updated. With a target of 30, the frame that reaches 30 does not count as a rest, but
        // the next one does.
        hasRested = now == shown && now == target;
        shown = now;
        return false;
    });
    EXPECT_EQ(shown, 100);
    // Several changes of the target prove that the progress was read in steps and did not jump
    // straight to 100.
    EXPECT_GT(readings, 2);
    EXPECT_TRUE(HX::hub());
    server.edit([](auto& player) { EXPECT_EQ(player.clientData, platform::device::identifier().toUtf8()); });
    // The password is remembered for the next run, as the lines below show, yet it must not be
    // readable in the log or the data folder.
    EXPECT_FALSE(hasLeaked("open-sesame"));

    startGame();
    EXPECT_EQ(form()->account(), "veteran");
    EXPECT_EQ(form()->password(), "open-sesame");
    // A remembered password belongs to its account, so editing the account name empties the
    // password field.
    typeText("2");
    EXPECT_EQ(form()->password(), "");
}

TEST_F(Login, EachRefusalEndsTheAttemptWithItsMessage) {
    // The refusals come from different stages: the first login, the base login that follows it,
    // and the comparison of the definitions.
    const std::pair<standin::Script, QString> cases[] = {
        {{.loginRefusal = 4}, "用户名或密码错误"},
        {{.loginRefusal = 6}, "用户名或密码错误"},
        {{.loginRefusal = 23}, "找不到该帐号"},
        {{.loginRefusal = 3}, "资源努力加载中"},
        {{.baseLoginRefusal = 3}, "进入游戏失败，请稍后再试"},
        {{.hasOtherDefinitions = true}, "版本不一致，请下载最新版本。"},
    };
    expectError("failedcode");
    expectError("digest not match");
    startGame();
    for (const auto& [script, message] : cases) {
        server.setScript(script);
        logInAs("veteran");
        expectUsableForm(message);
    }
    // An account is remembered only after a success, so none of the refused attempts may have
    // stored it.
    EXPECT_FALSE(platform::settings::contains(HX::keys::account));

    server.setScript({.loginRefusal = 15});
    tap("登录");
    // The connection is dropped after the account was reported frozen. That must neither add a
    // second message nor enable the button again.
    server.drop();
    frames(6);
    EXPECT_THAT(toasts(), ElementsAre("帐号被冻结"));
    EXPECT_FALSE(form()->login_btn->isInteractable());
    EXPECT_FALSE(isSpinning());
}

TEST_F(Login, TheButtonIsDisabledBeforeTheLoginIsSent) {
    startGame();
    // The optional stays empty if the replaced function is never called, so the comparison with
    // false below also fails when no login was sent.
    std::optional<bool> wasInteractable;
    base::patch::install("Veltor::VeltorApp::login", [&](const QVariantList&) {
        wasInteractable = form()->login_btn->isInteractable();
        return QVariant();
    });
    const auto restore = qScopeGuard([] { base::patch::removeAll(); });
    logInAs("veteran");
    EXPECT_EQ(wasInteractable, false);
    EXPECT_TRUE(isSpinning());
}

TEST_F(Login, AServerThatCannotBeReachedEndsTheAttempt) {
    const LoopbackServer hangsUp(Certificate::usual(), [](QSslSocket& socket) { socket.abort(); });
    // Three ways to fail: a port where normally nobody listens, a name that cannot be resolved
    // because of its empty labels, and a server that hangs up as soon as it is reached.
    const std::pair<QString, int> cases[] = {{"127.0.0.1", 1}, {"no..such..host", 1}, {"127.0.0.1", hangsUp.port()}};
    allowError(""); // the network client words each failure in its own way
    for (const auto& address : cases) {
        device.configure([&](auto& config) { std::tie(config.server.host, config.server.port) = address; });
        startGame();
        logInAs("veteran");
        expectUsableForm("无法连接服务器，请稍后再试");
    }
}

TEST_F(Login, AScriptVersionMismatchEndsTheAttempt) {
    startGame();
    expectError("Client_onLoginBaseappFailed");
    server.setScript({.baseLoginRefusal = 3}); // the server goes no further, and says so once more
    type(form()->account_input, "veteran");
    type(form()->password_input, "123456");
    // Calling `login()` directly leaves no frame before the event is fired, so the mismatch
    // arrives while the attempt is still waiting. The server's own refusal must not add a second
    // message.
    form()->login();
    Veltor::Event::fireAll("onScriptVersionNotMatch", "1", "2");
    expectUsableForm("版本不一致，请下载最新版本。");
}

TEST_F(Login, AConnectionLostAfterTheAnnouncementIsLeftToTheMainScreen) {
    startGame();
    logInAs("veteran");
    ASSERT_TRUE(HX::account());
    // Emptying the recorded messages here means that the `Loginapp_login` found at the end can
    // only come from the reconnection.
    server.takeMessages();
    allowError("PacketReceiver");
    server.drop();
    wait(1.1);
    // The loss goes unmentioned while the login scene is still open; its message appears once the
    // main screen has taken over.
    EXPECT_THAT(toasts(), ElementsAre("登陆成功"));
    waitUntil([] { return HX::hub() && HX::account(); });
    EXPECT_THAT(toasts(), Contains("连接中断，正在尝试连接..."));
    EXPECT_THAT(server.takeMessages(), Contains("Loginapp_login"));
}

TEST_F(Login, ANewcomerDrawsARoleAndEntersWithIt) {
    startGame();
    logInAs("newcomer");
    wait(1.1);
    ASSERT_EQ(HX::currentPanelName(), "createRole");
    EXPECT_FALSE(loading()->num_txt->isVisible());

    const auto role = engine::find<HX::CreateRoleManage>();
    QSet<QString> names;
    for (int draw = 0; draw < 200; ++draw) {
        names.insert(role->playerName());
        EXPECT_LE(role->neizheng() + role->junshi(), 120);
        // The three generals are drawn with 3, 4 and 5 stars in this order, so the expected number
        // goes up with each one.
        int star = 3;
        for (const int general : {role->jiangling_1_index(), role->jiangling_2_index(), role->jiangling_3_index()}) {
            EXPECT_EQ(Excel::Generals::row(general).baseStar(), star++);
            EXPECT_TRUE(Excel::Generals::row(general).canBeStarter());
        }
        for (const auto& button : {role->playerNmae_btn, role->pro_btn, role->jiangling_btn})
            button->click();
    }
    EXPECT_GT(names.size(), 100);

    // The war talent is drawn, then cut to what the two talents leave, as read back.
    base::patch::install("HX::CreateRoleManage::junshi", [](const QVariantList&) { return 5; });
    for (int draw = 0; draw < 20; ++draw) {
        role->pro_btn->click();
        EXPECT_EQ(RW::Util::get(role->neizheng_junshi_txt->text(), R"(军事:(\d+))", 1), "5");
    }
    base::patch::removeAll();

    role->setNeizheng(7);
    role->setJunshi(99);
    role->setJiangling_1_index(1);
    EXPECT_EQ(role->jiangling_1_name_txt->text(), Excel::Generals::row(1).name());
    EXPECT_EQ(role->jiangling_1_logo_img->sprite(), role->logos.at(0)); // a cavalryman
    // Troop types count from 1 and the logos from 0, so type 4 must show `logos.at(3)`.
    base::patch::install("HX::BuduiItem::bingzhongOfIndex", [](const QVariantList&) { return 4; });
    role->setJiangling_1_index(1);
    base::patch::removeAll();
    EXPECT_EQ(role->jiangling_1_logo_img->sprite(), role->logos.at(3)) << "the logo follows the troop-type lookup";
    // A name made only of spaces is refused before anything is sent, while a leading space before
    // a real name is sent unchanged.
    type(role->playerNmae_txt, "   ");
    tap("进入游戏");
    EXPECT_THAT(requests(), IsEmpty());
    type(role->playerNmae_txt, " 刘玄德");
    // General 1 and the talents 7 and 99 were set above; the other two generals are whatever the
    // last draw left, so they are read from the panel.
    const QString expected = base::format(R"(createRole(" 刘玄德", 1, {0}, {1}, 7, 99))", role->jiangling_2_index(),
                                          role->jiangling_3_index());
    tap("进入游戏");
    EXPECT_THAT(requests(), ElementsAre(expected.toStdString()));
    EXPECT_TRUE(loading()->num_txt->isVisible());
    waitUntil([] { return bool(HX::hub()); });
}

TEST_F(Login, TheServersAddressDecidesTheModeAndTheVersionLabel) {
    const struct {
        platform::Config::Roles roles;
        QString label;
        QString group;
    } cases[] = {
        {{"127.0.0.1", "127.0.0.1", ""}, "v5.3", "官方Q群：111"},
        {{"localhost", "127.0.0.1", ""}, "V5.3", "官方Q群：222"},
        {{"", "", "127.0.0.1"}, ".V5.3", "官方Q群：222"},
    };
    for (const auto& each : cases) {
        device.configure([&](platform::Config& config) {
            config.roles = each.roles;
            config.contacts = {"111", "222", "", ""};
        });
        startGame();
        EXPECT_THAT(texts(), Contains(each.label));
        EXPECT_EQ(RW::PlatformSet::QQ(), each.group);
    }
}

TEST_F(Login, TheSceneGivesTheItemPicturesThatThePlatformSettingsHold) {
    startGame();
    for (const int item : {315, 378, 379, 380, 411, 443, 444, 445, 493})
        EXPECT_EQ(HX::iconOf(item), HX::composeItemSprite(item)) << item;
}

TEST_F(Login, QuickLoginFillsTheFormAndClearsTheDevice) {
    startGame();
    EXPECT_FALSE(button("快速登录"));
    const auto tools = engine::find<HX::TestServer>();
    // Without configured accounts there is no button, but `toggle()` must still open the tools.
    // The second call closes them again.
    tools->toggle(); // as a patch may
    EXPECT_TRUE(tools->object().isActive());
    tools->toggle();

    device.configure([](platform::Config& config) { config.quickLogin = {{"veteran", "关云长"}, "shared"}; });
    // An account and a password are left on the device, so that the clearing below has something
    // to remove.
    platform::settings::setText(HX::keys::account, "someone");
    platform::credentials::write(HX::keys::password, "secret");
    startGame();
    tap("快速登录");
    tap("清除本机数据");
    tap("关云长");
    EXPECT_EQ(form()->account(), "关云长");
    EXPECT_EQ(form()->password(), "shared");
    EXPECT_TRUE(button("登录"));

    startGame();
    // After the restart both fields are empty, so the stored values are gone and filling in the
    // quick login did not store new ones.
    EXPECT_EQ(form()->account() + form()->password(), "");
}

} // namespace
} // namespace test
