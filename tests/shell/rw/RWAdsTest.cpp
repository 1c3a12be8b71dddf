#include "shell/rw/RWAds.h"

#include "SmallScene.h"
#include "platform/Device.h"
#include "platform/SimulatedAds.h"
#include "shell/rw/VideoAdCallback.h"

#include <QMetaEnum>

#include <thread>

namespace RW {
namespace {

using platform::SimulatedAds;
using testing::ElementsAre;

class RWAdsTest : public test::SmallScene {
protected:
    void start(bool isSimulated = true) {
        sandbox.configure([&](platform::Config& config) {
            config.simulate.videos = isSimulated;
            config.ads = {"app", "key", "video", "banner"};
        });
        load("RWAds {}");
        ads = engine::find<RWAds>();
        ads->onVideoComplete.add([this] { ++rewards; });
    }

    /// Each answer of the SDK takes a turn of the event loop, and may lead to another.
    static void settle() {
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
    }

    base::Ref<RWAds> ads;
    int rewards = 0;
};

TEST_F(RWAdsTest, EveryLoadedVideoIsShownAndRewardedOnce) {
    start();
    ads->loadRewardedVideo();
    ads->loadRewardedVideo();
    settle();

    const QString load = "loadVideo video UserExtraData=test_user_extra_data UserId=test_user_id";
    const QString show = "showVideo video Scenario=";
    EXPECT_THAT(SimulatedAds::instance().requests, ElementsAre("initialise app key", load, load, show, show));
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(test::loggedLines().filter("Developer init video....placementId:video").size(), 1);
}

TEST_F(RWAdsTest, AVideoThatFailsOrIsClosedGrantsNothing) {
    using enum SimulatedAds::Outcome;
    start();
    for (const auto& [outcome, line] : {std::pair(LoadFails, "onRewardedVideoAdLoadFail------:code"),
                                        {PlayFails, "onRewardedVideoAdPlayFail------code:"},
                                        {ClosedEarly, "onRewardedVideoAdPlayClosed------isReward:False"}}) {
        SimulatedAds::instance().outcome = outcome;
        ads->loadRewardedVideo();
        settle();
        EXPECT_TRUE(test::wasLogged(line)) << line;
    }
    EXPECT_EQ(rewards, 0);
}

TEST_F(RWAdsTest, WithoutAnSdkNothingIsGranted) {
    start(false);
    ads->loadRewardedVideo();
    ads->ShowRewardedVideo();
    settle();
    EXPECT_TRUE(test::wasLogged("--message:not available"));
    EXPECT_EQ(rewards, 0);
}

TEST_F(RWAdsTest, ARewardFromAnotherThreadWaitsForTheMainOneAndDiesWithTheScene) {
    start();
    RWAds::VideoAdCallback listener(ads.get());
    const auto reward = [&] { std::jthread([&] { listener.onReward("video", {}); }).join(); };

    reward();
    EXPECT_EQ(rewards, 0);
    settle();
    EXPECT_EQ(rewards, 1);

    reward();
    load("");
    settle();
    EXPECT_EQ(rewards, 1);
}

TEST_F(RWAdsTest, ALoadedBannerIsShownAtTheBottom) {
    const auto orientationNow = [] {
        return QString(QMetaEnum::fromType<Qt::ScreenOrientation>().valueToKey(platform::device::orientation()));
    };
    start();
    ads->loadBannerAd();
    settle();
    ads->showBannerAd_2();
    EXPECT_THAT(SimulatedAds::instance().requests.mid(1),
                ElementsAre("loadBanner banner 640x75 640 " + orientationNow(), "showBannerAtBottom banner",
                            "showBannerIn banner 0,885 640x75"));
}

} // namespace
} // namespace RW
