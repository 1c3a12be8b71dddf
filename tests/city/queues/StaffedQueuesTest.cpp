/*
 * Covers two panels whose queues are staffed with a general, worked off and collected: armament
 * and the relay stations. Both fixtures find a queue's row by its number, and picking a general
 * sends a request with that number. The relay also remembers the general picked for each queue in
 * the local settings, and its one-click run uses these to send out several queues, one request a
 * second. Many tests here interrupt or patch a step to pin down when a number, a key or a login is
 * looked at.
 */
#include "city/armament/BingbuItem.h"
#include "city/armament/BingbuManage.h"
#include "city/relay/YizhanItem.h"
#include "city/relay/YizhanManage.h"
#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "support/screens/StaffedQueueTest.h"

namespace test {
namespace {

using standin::Player;

class Armament : public StaffedQueueTest {
protected:
    base::Ref<HX::BingbuManage> panel() { return engine::find<HX::BingbuManage>(); }
    // Queues count from 1 as in the requests, while cells count from 0.
    base::Ref<HX::BingbuItem> queue(int number) { return cell<HX::BingbuItem>(panel()->scrollPlane, number - 1); }
};

TEST_F(Armament, AQueueIsStaffedFinishedAtTheServersPriceAndTaken) {
    edit([](Player& player) {
        player.junshi = 29;
        player.zhucheng_level = 3;
        player.liantie_level = 2;
        // The money meets the price exactly and stays plain, while the iron is one short and turns
        // red.
        player.jinqian = 30'000;
        player.tiekuang = 19'999;
    });
    open("bingbuPlane");
    EXPECT_EQ(panel()->upgrades_txt->text(), "军备队伍2/2");
    EXPECT_EQ(queue(5)->desc2_txt->text(), "需要：金钱30000 <color=#fa455e>铁矿20000</color>");

    tap(queue(5)->select_btn);
    const int general = pickFirst();
    // This tap only asks the server for the price. The box with the 100 silver opens when the
    // answer arrives, and confirming it sends the completion.
    tap(queue(5)->complete_btn);
    EXPECT_TRUE(shows("立即完成军备需要100白银"));
    tap("确定");
    tap(queue(5)->comfirm_btn);
    EXPECT_THAT(requests(), ElementsAre(request("select_Bingbu", 5, general), "cost_complete_BingbuOf(5)",
                                        "complete_Bingbu(5)", "take_Bingbu(5)"));
}

TEST_F(Armament, APickGoesToTheNumberThatTheRowGives) {
    open("bingbuPlane");
    base::patch::install("HX::BingbuItem::index", [](const QVariantList&) { return 7; });
    // The server stays silent, so nothing it would answer about queue 7 can alter the rows during
    // the test.
    server.setScript({.answersRequests = false});
    tap(queue(5)->select_btn);
    const int general = pickFirst();
    base::patch::removeAll();
    EXPECT_THAT(requests(), ElementsAre(request("select_Bingbu", 7, general)));
}

TEST_F(Armament, APatchOfItsRowsLeavesTheOtherQueuesAlone) {
    QStringList patchedRows;
    // The patch receives the row as its first argument, so the class names collected show whose
    // calls it caught. Three panels with similar rows are opened, and only armament rows may turn
    // up.
    base::patch::install("HX::BingbuItem::setIsuse", [&](const QVariantList& arguments) {
        patchedRows.append(arguments.at(0).value<QObject*>()->metaObject()->className());
        return QVariant();
    });
    for (const char* name : {"xunlianchangPlane", "yizhanPlane", "bingbuPlane"})
        open(name);
    base::patch::removeAll();
    patchedRows.removeDuplicates();
    EXPECT_THAT(patchedRows, ElementsAre("HX::BingbuItem"));
}

TEST_F(Armament, APromptOpensTheBoxByItsTagOrByARowsNumber) {
    const auto opensBox = [this](const QString& tag, int number) {
        edit([&](Player& player) { player.oncomfirm_cancle_MSG("问价", tag, number); });
        return shows("问价");
    };
    EXPECT_FALSE(opensBox("cost_complete_BingbuOf", 1)) << "no row listens yet";
    open("bingbuPlane");
    // Neither the tag nor the number 40 fits a row, so no box opens.
    EXPECT_FALSE(opensBox("other", 40));
    EXPECT_TRUE(opensBox("cost_complete_BingbuOf", 5));
    tap("确定");
    // A foreign tag is enough when the number is that of a row. The confirmation then completes
    // that queue.
    EXPECT_TRUE(opensBox("other", 1));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("complete_Bingbu(5)", "complete_Bingbu(1)"));
}

class Relay : public StaffedQueueTest {
protected:
    base::Ref<HX::YizhanManage> panel() { return engine::find<HX::YizhanManage>(); }
    base::Ref<HX::YizhanItem> queue(int number) { return cell<HX::YizhanItem>(panel()->scrollPlane, number - 1); }

    /// Queue 1 is at work, and queue 4 remembers the general of queue 3: that leaves queues 2 and 3.
    void offerRun() {
        for (const auto& [number, general] : {std::pair{1, 151}, {2, 152}, {3, 153}, {4, 153}})
            platform::settings::setInteger(HX::keys::relayGeneral(number), general);
        open("yizhanPlane");
        tap("一键寻访");
    }
};

TEST_F(Relay, AQueueRemembersTheGeneralPickedForIt) {
    open("yizhanPlane");
    EXPECT_EQ(panel()->upgrades_txt->text(), "2/5");
    EXPECT_EQ(queue(3)->desc2_txt->text(), "需要：金钱480000 粮食460000");
    // No general is remembered yet, so the run has nothing to offer and its box stays closed.
    tap("一键寻访");
    EXPECT_THAT(toasts(), ElementsAre("找不到符合条件项"));
    EXPECT_FALSE(panel()->yijian->isActive());
    tap(queue(3)->autoselect_btn);
    // Without a remembered general the automatic pick sends -1.
    EXPECT_THAT(requests(), ElementsAre("select_Yizhan(3, -1)"));

    tap(queue(3)->select_btn);
    const int general = pickFirst();
    EXPECT_EQ(platform::settings::integer("YizhanItem3default_BDindex"), general);
    EXPECT_FALSE(queue(3)->autoselect_btn->isActive());

    // The first round is one silver short and ends in a toast, the second pays. This is why the
    // toast is counted once and only one completion is sent.
    for (const int silver : {99, 100}) {
        edit([&](Player& player) { player.baiyi = silver; });
        tap(queue(3)->complete_btn);
        tap("确定");
    }
    EXPECT_EQ(toasts().count("需要白银100"), 1);
    tap(queue(3)->comfirm_btn);
    // After the queue is emptied, the automatic pick sends the remembered general in place of -1.
    tap(queue(3)->autoselect_btn);
    const std::string sending = request("select_Yizhan", 3, general);
    EXPECT_THAT(requests(), ElementsAre(sending, "complete_Yizhan(3, 0)", "take_Yizhan(3)", sending));
}

TEST_F(Relay, APickGoesToTheNumberAndIsRememberedUnderTheKeyThatTheRowGives) {
    open("yizhanPlane");
    base::patch::install("HX::YizhanItem::index", [](const QVariantList&) { return 7; });
    // The setting is stored under the row's key followed by a fixed ending, so a patched key must
    // move the entry as well.
    base::patch::install("HX::YizhanItem::key", [](const QVariantList&) { return QString("驿站甲"); });
    server.setScript({.answersRequests = false});
    tap(queue(3)->select_btn);
    const int general = pickFirst();
    base::patch::removeAll();
    EXPECT_EQ(platform::settings::integer("驿站甲default_BDindex"), general);
    EXPECT_THAT(requests(), ElementsAre(request("select_Yizhan", 7, general)));
}

TEST_F(Relay, AVideoFinishesAVisitOnceAfterTheNextLogin) {
    edit([](Player& player) {
        player.vip_huangjin = 0;
        // The 2 in the second byte appears as 2/3 in the box, so one free video is left. Using it
        // must disable the button the next time.
        player.adsClick = 0x0200;
    });
    open("yizhanPlane");
    tap(queue(1)->complete_btn);
    EXPECT_TRUE(shows("消耗白银100，立即完成\n\n广告免费次数:2/3"));
    tap("免费");
    waitUntil([this] { return server.player().yizhanMissions.at(0).time == 0; });
    EXPECT_EQ(std::ranges::count(requests(), "complete_Yizhan(1, 1)"), 1);

    open("yizhanPlane");
    tap(queue(1)->complete_btn);
    EXPECT_FALSE(button("免费")->isInteractable());
}

TEST_F(Relay, TheOneClickRunSendsARequestASecond) {
    // Two visits cost 920,000 grain, twice 460,000, and the player is one short. The single unit
    // added below is enough to start the run.
    edit([](Player& player) { player.liangshi = 919'999; });
    offerRun();
    // Queue 3 is listed by its remembered general, queue 2 by the one the server has on it.
    EXPECT_EQ(in<engine::Text>("jltext")->text(),
              base::format("<color=#cafbd1>{0}</color> <color=#f9f5bc>{1}</color> 符合一键自动寻访", nameOf(153),
                           nameOf(server.player().yizhanMissions.at(1).missioner)));
    EXPECT_TRUE(shows("消耗:960000金钱，920000粮食"));
    tap("确定");
    EXPECT_THAT(toasts(), ElementsAre("金钱或粮食 不足"));
    EXPECT_THAT(requests(), IsEmpty());

    edit([](Player& player) { ++player.liangshi; });
    tap("一键寻访");
    tap("确定");
    // Half a second of offset puts the readings midway between the steps. Queue 2 must be
    // collected before it can be sent out again, so it takes two steps and queue 3 takes one.
    wait(0.5);
    for (const char* next : {"take_Yizhan(2)", "select_Yizhan(2, 152)", "select_Yizhan(3, 153)"}) {
        EXPECT_THAT(requests(), ElementsAre(next));
        wait(1);
    }
    // The panel only ever enables the button, here and when a run cannot start.
    EXPECT_TRUE(panel()->yijian_btn->isInteractable());
    EXPECT_FALSE(shows("一健寻访完成"));
    wait(1);
    EXPECT_THAT(toasts(), Contains("一健寻访完成"));
    EXPECT_TRUE(panel()->yijian_btn->isInteractable());
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Relay, AOneClickRunThatCannotBeDescribedOffersNothing) {
    offerRun();
    open("yizhanPlane"); // which closes the offer
    allowError("");
    platform::settings::setInteger(HX::keys::relayGeneral(3), 99'999); // a general no table knows
    tap("一键寻访");
    EXPECT_FALSE(panel()->yijian->isActive()) << "or its confirmation would still run the run offered before";
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Relay, ShowingAQueuePanelLeavesItsHeaderToTheRows) {
    const auto armament = engine::find<HX::BingbuManage>();
    // The headers are kept from before the change. With both mission lists empty, a panel that
    // wrote its own header would show other numbers on opening.
    const QString headers[]{panel()->upgrades_txt->text(), armament->upgrades_txt->text()};
    edit([](Player& player) {
        player.yizhanMissions.clear();
        player.bingbuMissions.clear();
        player.junshi = 90;
    });
    open("yizhanPlane");
    open("bingbuPlane");
    EXPECT_EQ(panel()->upgrades_txt->text(), headers[0]);
    EXPECT_EQ(armament->upgrades_txt->text(), headers[1]);
}

TEST_F(Relay, ALoginInTheMiddleEndsTheRunQuietly) {
    offerRun();
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("take_Yizhan(2)"));

    // The next step falls into the login's first frame, in which the server cannot have answered.
    wait(0.95);
    HX::logInAgain();
    // The clock moves by three frame times but only one frame runs. The due step therefore comes
    // while there is no account, and it must end the run and free the button.
    clock.advance(3 * engine::Stage::frameTime);
    engine::stage().frame();
    ASSERT_FALSE(HX::account());
    EXPECT_TRUE(panel()->yijian_btn->isInteractable());

    waitUntil([] { return bool(HX::account()); });
    wait(3.5);
    // The login may send requests of its own, so only those of the relay are ruled out.
    EXPECT_THAT(requests(), testing::Not(Contains(testing::HasSubstr("Yizhan"))));
    EXPECT_FALSE(shows("一健寻访完成"));
}

TEST_F(Relay, ALoginBetweenTwoStepsEndsTheRunToo) {
    offerRun();
    tap("确定");
    const auto start = base::clock::steady();
    HX::logInAgain();
    waitUntil([] { return bool(HX::account()); });
    // The account is back before the next step is due, so a missing account cannot be what stops
    // the run. It has to notice that a login took place in between.
    ASSERT_LT(base::clock::steady() - start, std::chrono::seconds(1)) << "the login falls between two steps";
    wait(5);
    EXPECT_THAT(requests(), ElementsAre("take_Yizhan(2)"));
    EXPECT_TRUE(panel()->yijian_btn->isInteractable());
    EXPECT_FALSE(shows("一健寻访完成"));
}

} // namespace
} // namespace test
