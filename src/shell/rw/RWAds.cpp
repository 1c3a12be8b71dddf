/*
 * Passes the game's ad requests to the platform's ads layer. `start` initialises it with the
 * configured ids; a load then registers its listener if there is none yet and requests the ad. For
 * a banner the answer comes back through `BannerCallback::onAdLoad`, which calls `showBannerAd`,
 * so callers only need `loadBannerAd`.
 */
#include "shell/rw/RWAds.h"

#include "base/Log.h"
#include "engine/Stage.h"
#include "platform/Device.h"
#include "shell/rw/BannerCallback.h"
#include "shell/rw/VideoAdCallback.h"

namespace RW {

using platform::ads;

void RWAds::start() {
    PATCHABLE();
    mediation_init();
}

void RWAds::mediation_init() {
    PATCHABLE();
    ads().initialise(mediation_appid, mediation_userid);
}

void RWAds::loadRewardedVideo() {
    PATCHABLE();
    // Later loads reuse the listener. It is registered before the load is requested, so that even
    // a quick answer finds it.
    if (!callbackListener) {
        callbackListener = std::make_shared<VideoAdCallback>(this);
        base::log::info("Developer init video....placementId:" + mediation_adsid);
        ads().setVideoListener(callbackListener);
    }
    ads().loadVideo(mediation_adsid, {{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}});
}

void RWAds::ShowRewardedVideo() {
    PATCHABLE();
    base::log::info("Developer show video....");
    ads().showVideo(mediation_adsid, {{"Scenario", ""}});
}

void RWAds::loadBannerAd() {
    PATCHABLE();
    if (!bannerCallback) {
        bannerCallback = std::make_shared<BannerCallback>(this);
        ads().setBannerListener(bannerCallback);
    }
    // The adaptive width equals the fixed one, and the orientation is read anew at each load.
    ads().loadBanner(mediation_bannerid, {.size = {screenWidth, screenHeight},
                                          .adaptiveWidth = screenWidth,
                                          .adaptiveOrientation = platform::device::orientation()});
}

// Chooses the placement used after a load: the SDK's own bottom position, not the rectangle of
// `showBannerAd_2`.
void RWAds::showBannerAd() {
    PATCHABLE();
    showBannerAd_1();
}

void RWAds::showBannerAd_1() {
    PATCHABLE();
    ads().showBannerAtBottom(mediation_bannerid);
}

void RWAds::showBannerAd_2() {
    PATCHABLE();
    // In a scene 960 high, a banner of 75 gets its top at 885 and ends flush with the bottom edge.
    const int top = engine::Stage::designSize.height() - screenHeight;
    ads().showBannerIn(mediation_bannerid, {0, top, screenWidth, screenHeight});
}

} // namespace RW

#include "moc_RWAds.cpp"
