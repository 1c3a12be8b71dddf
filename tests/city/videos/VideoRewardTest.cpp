/*
 * Follows rewards that are earned by watching a video: the claim is stored in the settings under a
 * pending key, a new login begins, and the request goes out once that login has brought a player
 * back. The tests steer the simulated ad's outcome and the player's counters, then compare logins,
 * requests and the stored key. Reading the messages also empties the server's list, so each count
 * covers only what came since the last one.
 */
#include "city/videos/VideoReward.h"
#include "city/online/OnlineManage.h"
#include "city/welfare/FuliManage.h"
#include "platform/Settings.h"
#include "platform/SimulatedAds.h"
#include "shell/SettingsKeys.h"
#include "support/screens/ScreenTest.h"

#include <QDeadlineTimer>

namespace test {
namespace {

using HX::VideoReward;
using platform::SimulatedAds;
using standin::Player;

constexpr int goldOfVip6 = 28'000;

class Videos : public ScreenTest {
protected:
    static base::Ref<HX::FuliManage> welfare() { return HX::FuliManage::instanse(); }
    static QString pending(const QString& key) { return platform::settings::text(key); }

    /// Lets a video that has been asked for play, and the login that follows it end. Returns how many there were.
    qsizetype logins() {
        wait(0.5);
        return std::ranges::count(server.takeMessages(), "Loginapp_login");
    }

    void SetUp() override {
        ScreenTest::SetUp();
        // Discards what the fixture's own login sent, so that logins() counts only those a test
        // causes.
        server.takeMessages();
    }
};

TEST_F(Videos, TheWelfareRewardIsStoredThenSentOnceAfterTheLogin) {
    // Each byte of adsClick is a counter of its own. The lowest holds the welfare videos, so 9 of
    // 10 leaves one, while the other three stand at 3.
    edit([](Player& player) { player.adsClick = 0x03'03'03'09; });
    open("FuliManage");
    EXPECT_EQ(welfare()->ads_txt->text(), "剩余观看广告次数1/10");

    welfare()->ads_btn->click();
    EXPECT_FALSE(welfare()->ads_btn->isInteractable());
    // The old player goes when the new login begins.
    for (const QDeadlineTimer deadline(std::chrono::seconds(20)); HX::account() && !deadline.hasExpired();)
        QCoreApplication::sendPostedEvents();
    EXPECT_EQ(pending(HX::keys::pendingWelfareReward), "onADSComplete");

    EXPECT_EQ(logins(), 1);
    EXPECT_THAT(requests(), ElementsAre("onAdsReWard(0)"));
    EXPECT_EQ(pending(HX::keys::pendingWelfareReward), "");
    EXPECT_EQ(welfare()->ads_txt->text(), "剩余观看广告次数0/10");
    EXPECT_FALSE(welfare()->ads_btn->isInteractable());

    // The key was cleared when the request went out, so a further login finds nothing to send.
    HX::logInAgain();
    EXPECT_EQ(logins(), 1);
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Videos, ADoubledOnlineRewardTakesTheSameRoad) {
    open("OnlineManage");
    tap(engine::find<HX::OnlineManage>()->douliangqu_btn_3);
    EXPECT_EQ(logins(), 1);
    // The first argument is the tier and the second the multiple: a plain claim sends 1 there, a
    // doubled one 2.
    EXPECT_THAT(requests(), ElementsAre("getOnlinetimeReward(3, 2)"));
    EXPECT_EQ(pending(HX::keys::pendingOnlineReward), "");
}

TEST_F(Videos, EveryScreenButTheOnlineOnePlaysOnTheWelfarePanelsPlayer) {
    edit([](Player& player) { player.vip_huangjin = 0; });
    open("OnlineManage");
    base::patch::install("HX::FuliManage::instanse", [](const QVariantList&) { return QVariant(); });
    EXPECT_ANY_THROW(VideoReward::relayFinish.claim(2)) << "no welfare panel, no video";
    EXPECT_EQ(logins(), 0);
    tap(engine::find<HX::OnlineManage>()->douliangqu_btn_3);
    // The patch covers just the claim and the tap. The login that follows runs with the welfare
    // panel back in place.
    base::patch::removeAll();
    EXPECT_EQ(logins(), 1);
}

TEST_F(Videos, OneThatIsNotWatchedToItsEndGrantsNothing) {
    using enum SimulatedAds::Outcome;
    open("OnlineManage");
    const auto claim = [&] {
        tap(engine::find<HX::OnlineManage>()->douliangqu_btn_2);
        EXPECT_EQ(logins(), 0);
        EXPECT_THAT(requests(), IsEmpty());
        EXPECT_EQ(pending(HX::keys::pendingOnlineReward), "");
    };
    for (const auto outcome : {ClosedEarly, LoadFails, PlayFails}) {
        SimulatedAds::instance().outcome = outcome;
        claim();
    }
    // With the outcome back at Rewarded, switching the videos off is the only thing left that can
    // keep the reward from being granted.
    SimulatedAds::instance().outcome = Rewarded;
    device.configure([](platform::Config& config) { config.simulate.videos = false; });
    claim();
}

TEST_F(Videos, AMonthlyCardSkipsTheWelfareVideoButAVipLevelDoesNot) {
    // A video closed early grants nothing, so a request in this test proves that no video was
    // needed.
    SimulatedAds::instance().outcome = SimulatedAds::Outcome::ClosedEarly;
    edit([](Player& player) { player.vip_huangjin = goldOfVip6; });
    open("FuliManage");
    tap("观看");
    EXPECT_THAT(requests(), IsEmpty());

    edit([](Player& player) {
        player.yuekatime = player.servertime + 1000;
        player.adsClick = 1;
    });
    tap("观看");
    // The argument is 1 when the card replaces the video and 0 when the video was watched.
    EXPECT_THAT(requests(), ElementsAre("onAdsReWard(1)"));
    EXPECT_EQ(logins(), 0);
}

TEST_F(Videos, EachCappedRewardHasItsOwnCounterKeyAndRequest) {
    const struct {
        const VideoReward& reward;
        int byte;
        QString key;
        std::string request;
    } cases[]{
        {VideoReward::relayFinish, 1, HX::keys::pendingRelayFinish, "complete_Yizhan(2, 1)"},
        {VideoReward::convoyRefresh, 2, HX::keys::pendingConvoyRefresh, "yunshu_refesh(3, 1)"},
        {VideoReward::convoyScouting, 3, HX::keys::pendingConvoyScouting, "yunshu_lueduo_detect(2, 1)"},
    };
    // Without answers the counters stay as edit() sets them, rather than moving with each request.
    server.setScript({.answersRequests = false});
    for (const auto& [reward, byte, key, request] : cases) {
        SCOPED_TRACE(request);
        // Selects the reward's byte, as the product is taken before the shift: byte 2 gives
        // 0x10000.
        const int one = 1 << 8 * byte;
        edit([&](Player& player) {
            player.vip_huangjin = goldOfVip6;
            // Only this reward's byte is one below the cap. For byte 1 the value is 0x03030203, so
            // reading another byte would show 3/3 instead of 2/3.
            player.adsClick = 0x03'03'03'03 - one;
        });
        reward.offer("立即完成", 18, 2, {});
        EXPECT_TRUE(shows("立即完成\n\n广告免费次数:2/3"));
        // The free button goes by the count that the dialog shows, though a push raises it before the press.
        edit([&](Player& player) { player.adsClick = 3 * one; });
        tap("免费");
        EXPECT_THAT(requests(), ElementsAre(request));

        // Now this byte alone is full and the others are zero, so the refusal can come from no
        // other counter.
        edit([&](Player& player) { player.adsClick = 3 * one; });
        reward.offer("立即完成", 18, 2, {});
        EXPECT_FALSE(button("免费")->isInteractable());
        tap("返回");
        reward.claim(2);
        EXPECT_THAT(toasts(), Contains("当天广告观看次数已满"));
        EXPECT_THAT(requests(), IsEmpty());

        platform::settings::setText(key, "2");
        // A replay does not look at the cap, for the counter still stands at 3. The first call
        // clears the key as it sends, which leaves the second with nothing to do.
        reward.replay();
        reward.replay();
        EXPECT_THAT(requests(), ElementsAre(request));
    }
}

// A replay without a player throws. The four VideoReward entries keep their key when that happens,
// whereas the welfare panel has already cleared its own, so that reward is gone by the time the
// login ends.
TEST_F(Videos, AReplayThatCannotGoOutIsKeptForTheNextLoginExceptTheWelfareOne) {
    const struct {
        std::function<void()> replay;
        QString key;
        QString value;
        std::string request;
        bool isKept;
    } cases[]{
        {[] { VideoReward::doubledOnlineReward.replay(); }, HX::keys::pendingOnlineReward, "3",
         "getOnlinetimeReward(3, 2)", true},
        {[] { VideoReward::relayFinish.replay(); }, HX::keys::pendingRelayFinish, "2", "complete_Yizhan(2, 1)", true},
        {[] { VideoReward::convoyRefresh.replay(); }, HX::keys::pendingConvoyRefresh, "2", "yunshu_refesh(3, 1)", true},
        {[] { VideoReward::convoyScouting.replay(); }, HX::keys::pendingConvoyScouting, "2",
         "yunshu_lueduo_detect(2, 1)", true},
        {[] { welfare()->onAccountInit(); }, HX::keys::pendingWelfareReward, "onADSComplete", "onAdsReWard(0)", false},
    };
    server.setScript({.answersRequests = false});
    for (const auto& [replay, key, value, request, isKept] : cases) {
        SCOPED_TRACE(request);
        // Stored before the login starts, since the replay reads the key and not any state of the
        // panel.
        platform::settings::setText(key, value);
        HX::logInAgain();
        for (const QDeadlineTimer deadline(std::chrono::seconds(20)); HX::account() && !deadline.hasExpired();)
            QCoreApplication::sendPostedEvents();
        EXPECT_ANY_THROW(replay()) << "there is no player to send it";
        EXPECT_EQ(pending(key), isKept ? value : "");

        EXPECT_EQ(logins(), 1);
        // The login may have replayed the key already. Either way exactly one request results,
        // because whichever runs first clears it.
        replay();
        if (isKept)
            EXPECT_THAT(requests(), ElementsAre(request));
        else
            EXPECT_THAT(requests(), IsEmpty());
        EXPECT_EQ(pending(key), "");
    }
}

TEST_F(Videos, APendingValueThatIsNoIntegerIsDropped) {
    // Starts with a digit on purpose: a parser that stopped at the first bad character would take
    // it for 2 and claim that tier.
    platform::settings::setText(HX::keys::pendingOnlineReward, "2x");
    HX::logInAgain();
    EXPECT_EQ(logins(), 1);
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_EQ(pending(HX::keys::pendingOnlineReward), "");
}

} // namespace
} // namespace test
