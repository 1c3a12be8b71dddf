/*
 * Receives the banner events of the ads SDK and logs them. Only a finished load leads to more than
 * a log line: `onAdLoad` posts to the owning `RWAds`, which then shows the banner. The other
 * events change nothing in `RWAds`, so a failure or a close ends here.
 */
#include "shell/rw/BannerCallback.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/MainThread.h"

namespace RW {

void RWAds::BannerCallback::onAdLoad(const QString& placement) {
    PATCHABLE(placement);
    // The SDK's thread may not be the main one, so the owner is touched only inside the posted
    // call. `placement` is captured by value because the reference may be gone when that call
    // runs.
    platform::post(m_owner, [placement](RWAds& owner) {
        owner.showBannerAd();
        base::log::info("Developer callback onAdLoad :" + placement);
    });
}

// No new load is requested after a failure; a retry takes another `loadBannerAd`.
void RWAds::BannerCallback::onAdLoadFail(const QString& placement, const QString& code, const QString& message) {
    PATCHABLE(placement, code, message);
    base::log::info(
        base::format("Developer callback onAdLoadFail : : {0}--code:{1}--msg:{2}", placement, code, message));
}

// `info` goes to `PATCHABLE` alone and is left out of the log.
void RWAds::BannerCallback::onAdImpress(const QString& placement, const QString& info) {
    PATCHABLE(placement, info);
    base::log::info("Developer callback onAdImpress :" + placement);
}

void RWAds::BannerCallback::onAdClick(const QString& placement, const QString& info) {
    PATCHABLE(placement, info);
    base::log::info("Developer callback onAdClick :" + placement);
}

void RWAds::BannerCallback::onAdAutoRefresh(const QString& placement, const QString& info) {
    PATCHABLE(placement, info);
    base::log::info("Developer callback onAdAutoRefresh :" + placement);
}

void RWAds::BannerCallback::onAdAutoRefreshFail(const QString& placement, const QString& code, const QString& message) {
    PATCHABLE(placement, code, message);
    base::log::info(
        base::format("Developer callback onAdAutoRefreshFail : {0}--code:{1}--msg:{2}", placement, code, message));
}

void RWAds::BannerCallback::onAdClose(const QString& placement) {
    PATCHABLE(placement);
    base::log::info("Developer callback onAdClose :" + placement);
}

void RWAds::BannerCallback::onAdCloseButtonTapped(const QString& placement, const QString& info) {
    PATCHABLE(placement, info);
    base::log::info("Developer callback onAdCloseButtonTapped :" + placement);
}

} // namespace RW
