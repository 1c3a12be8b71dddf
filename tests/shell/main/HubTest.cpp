/*
 * Exercises the main screen: its header, campaign line, server clock, panels, detail replies, chat
 * and recovery from a lost connection. Most tests change the player through edit(), which brings
 * the change to the client, and then read what is shown. Hub tests begin in the main scene with a
 * player present. HubEntry tests start the game and log in themselves, so that a state can be set
 * up before that scene loads. Patches, the time zone and the pretended device outlast a single
 * call, so the tests that set them also put them back.
 */
#include "base/Patch.h"
#include "net/app/VeltorApp.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/main/ChatManage.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/TextControl.h"
#include "shell/rw/UIControle.h"
#include "support/Network.h"
#include "support/ScratchRow.h"
#include "support/screens/ScreenTest.h"
#include "tables/Campaigns.h"
#include "tables/Generals.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

namespace test {
namespace {

using HX::hub;
using standin::Player;
using Veltor::VeltorApp;
using Hub = ScreenTest;
using HubEntry = GameTest;

TEST_F(Hub, TheHeaderFollowsThePlayer) {
    EXPECT_EQ(HX::currentPanelName(), "battle");
    EXPECT_THAT(textsOf(*engine::findObject("header")).join(u' ').toStdString(),
                testing::HasSubstr("云中君 等级 55 经验 42% ID：1001 元宝 88000 白银 260000 积分 3600 金钱 12500000 "
                                   "铁矿 8400000 粮食 9600000 内政 68 军事 52 战力 386420"));
    EXPECT_FALSE(hub()->doubletime_txt->isActive());
    EXPECT_EQ(hub()->version_txt->text(), ".V5.3");

    edit([](Player& player) { player.jinqian = 5; });
    // The new amount has arrived but redraws nothing. The next edit, which changes other values,
    // brings the 5 to the header.
    EXPECT_EQ(hub()->jinqian_txt->text(), "12500000") << "money changes silently";

    edit([](Player& player) {
        // Experience counts in hundredths of a percent and is shown without trailing zeros: 1234
        // reads 12.34% and 1200 reads 12%.
        player.zhucheng_exp = 1234;
        player.liantie_exp = 1200;
        // One day, one hour, one minute and one second: 86400 + 3600 + 60 + 1, shown as
        // 1.01:01:01.
        player.doubleRewardTime = 90'061;
        player.managerLevel = 1;
        player.timeOfyunshu = 1;
        player.timeOflueduo = 2;
    });
    EXPECT_EQ(hub()->jinqian_txt->text(), "5");
    EXPECT_TRUE(shows("双倍收益时间:1.01:01:01"));
    EXPECT_FALSE(button("管理"));
    tap("领地");
    EXPECT_THAT(texts().join(u' ').toStdString(),
                testing::HasSubstr("主城 等级 48 经验 12.34% 炼铁 等级 45 经验 12% 农业 等级 46 经验 87.25% "
                                   "功勋：52000 进贡点：240 运输1/3 掠夺2/3 元宝榜 36000 白银榜 54000"));
}

TEST_F(Hub, TheSceneListsEveryPanelInItsOwnOrder) {
    const auto navigation = engine::find<RW::UIControle>();
    auto panels = engine::stage().root().allInChildren<RW::UIItem>();
    // The empty item stands for no panel and is not listed; the other items must appear in the
    // order of the scene tree.
    std::erase(panels, navigation->emptyitem);
    EXPECT_EQ(navigation->uiItems, panels);
}

TEST_F(Hub, TheCampaignLineStaysWithinTheTable) {
    const Excel::CampaignRow& last = Excel::Campaigns::rows().back();
    // Both numbers lie outside the table, one above and one below, and both fall back to the last
    // row.
    for (const int campaign : {9999, 0}) {
        edit([&](Player& player) { player.curentZhanyi = campaign; });
        EXPECT_EQ(hub()->zhanyiName_txt->text(), last.name());
        EXPECT_EQ(hub()->boss_txt->text(), Excel::Generals::row(last.boss()).name());
    }

    // A campaign without a general keeps its name and leaves the boss line blank, instead of
    // showing the previous boss.
    ScratchRow<Excel::Campaigns> leaderless(2);
    leaderless->col_2 = "空城";
    edit([](Player& player) { player.curentZhanyi = 2; });
    EXPECT_EQ(hub()->zhanyiName_txt->text(), "空城");
    EXPECT_EQ(hub()->boss_txt->text(), "");

    // The generals of a campaign are read through the patchable helper.
    base::patch::install("RW::Util::stringArrayToIntArray",
                         [](const QVariantList&) { return QVariant::fromValue(std::vector<int>{5}); });
    const auto restore = qScopeGuard([] { base::patch::removeAll(); });
    // Installing a patch changes no property, so the handler is called directly to redraw the
    // line.
    hub()->onCurentZhanyiChanged();
    EXPECT_EQ(hub()->boss_txt->text(), Excel::Generals::row(5).name());
}

TEST_F(Hub, TheSpinnerShowsWhileTheServersTimeStandsStill) {
    wait(1);
    EXPECT_EQ(hub()->time_txt->text(), "2026/3/2 12:00:01");

    const engine::SceneObject& spinner = hub()->loadshow->object();
    // Sends the same time again, so that the count of idle frames starts from here.
    edit([](Player& player) { player.push(player.servertime); });
    // Frames are stepped by hand, without wait(), so no new time arrives meanwhile. After 300 of
    // them the spinner is still hidden, and the next one shows it.
    for (int frame = 0; frame < 300; ++frame)
        engine::stage().frame();
    EXPECT_FALSE(spinner.isActive());
    engine::stage().frame();
    EXPECT_TRUE(spinner.isActive());

    wait(1.2);
    EXPECT_FALSE(spinner.isActive());
}

TEST(ServerTime, IsTheSameInEveryZoneOfTheDevice) {
    // The zone is saved when the guard is created. If TZ was not set at all it is removed again,
    // because an empty TZ is not the same as none.
    const auto restore = qScopeGuard([zone = qgetenv("TZ")] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    // In this notation the sign is reversed: EST5 lies five hours behind UTC and JST-9 nine hours
    // ahead.
    for (const char* zone : {"EST5", "UTC0", "JST-9"}) {
        qputenv("TZ", zone);
        // Makes the C library read TZ again; setting the variable alone may leave the earlier zone
        // in effect.
        tzset();
        EXPECT_NEAR(HX::MainUIData::nowTimedelta(), QDateTime::currentSecsSinceEpoch(), 600) << zone;
        const QDateTime noon = HX::MainUIData::fromTimedelta(Session::startTime);
        EXPECT_EQ(base::toText(noon), "2026/3/2 12:00:00") << zone;
        // Milliseconds are cut off, not rounded: 999 of them do not add a second.
        EXPECT_EQ(HX::MainUIData::totalSeconds(noon.addMSecs(999)), Session::startTime) << zone;
    }
}

TEST_F(Hub, TheBattleViewRestsInSightBeneathThePanels) {
    const auto battle = engine::findObject("battle");
    const auto cardsInReach = [&] {
        // Counts the cards that a tap could reach. button() finds nothing for a card that is
        // covered, even though the card is still in the scene.
        return std::ranges::count_if(battle->allInChildren<engine::Button>(),
                                     [&](const auto& card) { return bool(button(card->text(), battle)); });
    };
    EXPECT_EQ(HX::currentPanelName(), "battle");
    const auto inSight = cardsInReach();
    // Without a card in reach at the start, the zero expected below would prove nothing.
    ASSERT_GT(inSight, 0);

    open("MailManage");
    EXPECT_EQ(cardsInReach(), 0) << "the mail lies over the battle, blank parts and all";
    open("");
    EXPECT_EQ(cardsInReach(), inSight);
    EXPECT_FALSE(engine::findObject("MailManage")->isVisible());
}

TEST_F(Hub, TheServerOpensPanelsAndBoxes) {
    // Both calls come from the server without any tap, and the box must appear along with the
    // panel.
    edit([](Player& player) {
        player.setCurrentUIByName("MailManage");
        player.oncomfirm_MSG("远征归来");
    });
    EXPECT_EQ(HX::currentPanelName(), "MailManage");
    EXPECT_TRUE(shows("远征归来"));
}

TEST_F(Hub, ADetailGoesToTheFirstCallerWhoClaimsIt) {
    // The server stays silent, so the test decides when each reply comes and in what order.
    server.setScript({.answersRequests = false});
    QStringList claims;
    const auto ask = [&](int general, const QString& caller) {
        // Returning true claims the reply and ends the wait; false passes it on. The general and
        // caller are copied because the callback is run after ask() has returned.
        hub()->showBDdetail(general, 0, [&claims, general, caller](int index, const std::vector<int>& pros) {
            if (index == general)
                claims << base::format("{0}:{1}", caller, pros.at(0));
            return index == general;
        });
    };
    const auto answer = [&](int general, int attribute) {
        edit([=](Player& player) { player.onshowBDdetail(player.general(general), 0, {attribute}); });
    };
    ask(3, "first");
    ask(5, "second");
    ask(5, "third");
    EXPECT_THAT(requests(), ElementsAre("showBDdetail(3, 0)", "showBDdetail(5, 0)", "showBDdetail(5, 0)"));

    // Replies are offered in the order of asking. "first" waits for general 3 and declines, so
    // "second" takes 10 and "third" takes 20. Nobody is left for 30, but it is still kept in
    // bdDetails.
    answer(5, 10);
    answer(5, 20);
    answer(5, 30);
    answer(3, 40);
    EXPECT_THAT(claims, ElementsAre("second:10", "third:20", "first:40"));
    EXPECT_THAT(hub()->bdDetails.at(5).pros, ElementsAre(30));

    // A caller who asks while a reply is being offered waits for the next one.
    hub()->showBDdetail(3, 0, [&](int, const std::vector<int>&) { return ask(3, "late"), false; });
    // The callback asks on behalf of "late" and then declines, so 50 goes to nobody and "late"
    // takes 60. The list of callers therefore has to bear additions while it is being gone
    // through.
    answer(3, 50);
    answer(3, 60);
    EXPECT_THAT(claims, ElementsAre("second:10", "third:20", "first:40", "late:60"));

    // One who asks with no callback, as a script may, only sends the request and stands before no later caller.
    hub()->showBDdetail(5, 0, {});
    ask(5, "after none");
    answer(5, 70);
    EXPECT_THAT(claims, ElementsAre("second:10", "third:20", "first:40", "late:60", "after none:70"));
}

TEST_F(Hub, AMaintenanceNoticeClosesEveryPanel) {
    edit([](Player& player) { player.quitgame_show = "即将维护"; });
    // The notice alone does nothing yet; asking for a panel shows it and sends the panels back to
    // their initial positions, with only the battle visible.
    tapMenu("邮件");
    EXPECT_THAT(toasts(), ElementsAre("即将维护\n详细维护时间请留意群内信息或游戏公告"));
    for (const auto& panel : engine::find<RW::UIControle>()->uiItems) {
        const engine::SceneObject& object = panel->object();
        EXPECT_EQ(object.position(), panel->initposition) << object.name().toStdString();
        EXPECT_EQ(object.isVisible(), object.name() == "battle") << object.name().toStdString();
    }

    edit([](Player& player) { player.quitgame_show.clear(); });
    tapMenu("邮件");
    EXPECT_TRUE(engine::findObject("MailManage")->isVisible());
}

TEST_F(Hub, LogsInAgainAfterADropAndGoesOn) {
    // Lets the lines of the text control reach the log that is examined below.
    hub()->textControl->isPrint = true;
    const auto before = HX::account();
    server.drop();
    // Waits for the old account to vanish as well, since right after the drop it may still be
    // there and would end the wait too soon.
    waitUntil([&] { return !before && HX::account(); });
    EXPECT_THAT(loggedLines(), testing::IsSupersetOf<QString>({"连接中断，正在尝试连接...", "连接成功"}));
    EXPECT_THAT(toasts(), ElementsAre("连接中断，正在尝试连接..."));
    edit([](Player& player) {
        EXPECT_EQ(player.clientData, platform::device::identifier().toUtf8());
        player.baiyi = 7;
    });
    EXPECT_EQ(hub()->baiyi_txt->text(), "7");
}

TEST_F(Hub, ARestoredConnectionRedrawsTheEnemy) {
    // Written straight into the client's copy, so nothing redraws until the connection event
    // below. The slot takes one of the player's own entries.
    const Veltor::bd& enemy = HX::account()->difang_bings.back() = HX::account()->bds.back();
    const QString& name = Excel::Generals::row(enemy.index).name();
    // If the name were on the screen already, its presence after the event would prove nothing.
    ASSERT_FALSE(shows(name));
    Veltor::Event::fireOut("onConnectionState", true);
    EXPECT_TRUE(shows(name));
}

TEST_F(Hub, KeepsTryingWhileTheHostDoesNotResolve) {
    allowError("connect");
    hub()->textControl->isPrint = true;
    // A reference into the client's own settings, so the exchange takes effect at the next
    // attempt. The empty label between the dots makes the name invalid.
    QString& host = VeltorApp::app->_args.ip;
    const QString soundHost = std::exchange(host, "no..host");
    server.drop();
    // Frames without settling: the client does not come to rest.
    for (const QDeadlineTimer deadline(20'000); loggedLines().count("连接失败") < 2; engine::stage().frame()) {
        ASSERT_FALSE(deadline.hasExpired());
        clock.advance(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(HX::account());

    host = soundHost;
    waitUntil([] { return bool(HX::account()); });
}

TEST_F(Hub, RegainedFocusLogsInAgainOnAndroidAlone) {
    const auto restore = qScopeGuard([] { platform::device::pretendToBe({}); });
    using Kind = platform::device::Kind;
    // Android comes last because it leaves the loop without an account, which each pass expects to
    // find at its start.
    for (const Kind kind : {Kind::Desktop, Kind::IPhone, Kind::Android}) {
        platform::device::pretendToBe(kind);
        engine::stage().setFocused(false);
        EXPECT_TRUE(HX::account());
        engine::stage().setFocused(true);
        EXPECT_EQ(!HX::account(), kind == Kind::Android);
    }
    settle();
    EXPECT_TRUE(HX::account());
}

TEST_F(Hub, NoTapOnTheMenusOrTheHeaderDoesHarmWhileThereIsNoPlayer) {
    allowError(""); // each screen that misses the player says so
    HX::logInAgain();
    ASSERT_FALSE(HX::account());
    for (const char* bar : {"header", "menus"}) {
        // The handlers are invoked directly, so buttons that are covered or disabled run as well.
        for (const auto& entry : engine::findObject(bar)->allInChildren<engine::Button>())
            entry->onClick.invoke();
    }

    EXPECT_THAT(requests(), IsEmpty());
    open("MailManage");
    EXPECT_TRUE(shows("竞技奖励"));
}

TEST_F(HubEntry, AConnectionLostBeforeTheMainSceneIsRestored) {
    startGame();
    logIn(server);
    // The account and password are stored before the drop, because the login that follows in the
    // main scene has nobody to type them.
    platform::settings::setText(HX::keys::account, standin::account::veteran);
    platform::credentials::write(HX::keys::password, server.settings().password);
    server.drop();
    settle();

    engine::stage().loadScene(shell::Game::MainScene);
    settle();
    edit([](Player& player) { player.baiyi = 7; });
    EXPECT_EQ(hub()->baiyi_txt->text(), "7");
}

TEST_F(HubEntry, AMaintenanceNoticeSaysNothingUntilAPanelIsOpened) {
    startGame();
    logIn(server);
    // Set on the account before the scene loads, so the notice is already there when the scene
    // first reads the player.
    HX::account()->quitgame_show = "即将维护";
    engine::stage().loadScene(shell::Game::MainScene);
    settle();
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_TRUE(engine::findObject("battle")->isVisible());
    tapMenu("邮件");
    EXPECT_THAT(toasts(), ElementsAre("即将维护\n详细维护时间请留意群内信息或游戏公告"));
}

TEST_F(HubEntry, FillsTheHeaderBeforeItHearsTheServersOtherCalls) {
    startGame();
    logIn(server);
    // Fires a server call at the very moment the header is being filled. The scene must not be
    // listening yet, so this text never shows, while the same call after loading does.
    base::patch::install("HX::MainUIData::onPropertiesChanged", [](const QVariantList&) {
        Veltor::Event::fireOut("oncomfirm_MSG", QString("太早"));
        return QVariant();
    });
    engine::stage().loadScene(shell::Game::MainScene);
    settle();
    base::patch::removeAll();
    EXPECT_FALSE(shows("太早"));
    Veltor::Event::fireOut("oncomfirm_MSG", QString("及时"));
    EXPECT_TRUE(shows("及时"));
}

TEST_F(Hub, FindsKnownPlayersAndLogsTheirChat) {
    using HX::ChatManage;
    // A second player of the same name under another id. The full name must give the user's own
    // account, the id must give this one, and a part of the name finds both, but only through
    // playersOf().
    const auto namesake = std::make_shared<Account>();
    namesake->dbid = 2002;
    namesake->playername = "云中君";
    VeltorApp::app->entities[2002] = namesake;

    EXPECT_EQ(ChatManage::playerOf("云中君"), ChatManage::account());
    EXPECT_EQ(ChatManage::playerOf(2002).get(), namesake.get());
    EXPECT_FALSE(ChatManage::playerOf("云中"));
    EXPECT_THAT(ChatManage::playersOf("云中"), ElementsAre(ChatManage::account(), namesake.get()));
    EXPECT_THAT(ChatManage::playersOf("曹"), IsEmpty());
    // Taken out again, so the client's list does not keep an account that it did not create.
    VeltorApp::app->entities.erase(2002);

    tapMenu("设置");
    EXPECT_TRUE(shows("暂无聊天记录"));
    // The page is closed and opened again, so the second visit has to show a line that arrived in
    // between.
    tap("关闭");
    Veltor::Event::fireOut("AccountonListen", namesake.get(), "hello");
    tapMenu("设置");
    EXPECT_THAT(textsOf(engine::find<ChatManage>()->textControl->object()), ElementsAre(" : hello"));
    EXPECT_FALSE(shows("暂无聊天记录"));
}

} // namespace
} // namespace test
