/*
 * Receives the ad SDK's reports on a rewarded video. Two of them act on the owner: a loaded video
 * is shown, and a reward fires onVideoComplete. Both are posted to the main thread, because a
 * report may arrive on another one. The rest only write a log line.
 */
#include "shell/rw/VideoAdCallback.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/MainThread.h"

namespace RW {

void RWAds::VideoAdCallback::onRewardedVideoAdLoaded(const QString& placement) {
    PATCHABLE(placement);
    // The lambda captures nothing and gets the owner from post, so it does not depend on this
    // listener still existing when it runs.
    platform::post(m_owner, [](RWAds& owner) {
        owner.ShowRewardedVideo();
        base::log::info("Developer onRewardedVideoAdLoaded------");
    });
}

void RWAds::VideoAdCallback::onRewardedVideoAdLoadFail(const QString& placement, const QString& code,
                                                       const QString& message) {
    PATCHABLE(placement, code, message);
    base::log::info(base::format("Developer onRewardedVideoAdLoadFail------:code{0}--message:{1}", code, message));
}

void RWAds::VideoAdCallback::onRewardedVideoAdPlayStart(const QString& placement, const QString& info) {
    PATCHABLE(placement, info);
    base::log::info("Developer onRewardedVideoAdPlayStart------");
}

void RWAds::VideoAdCallback::onRewardedVideoAdPlayEnd(const QString& placement, const QString& info) {
    PATCHABLE(placement, info);
    base::log::info("Developer onRewardedVideoAdPlayEnd------");
}

void RWAds::VideoAdCallback::onRewardedVideoAdPlayFail(const QString& placement, const QString& code,
                                                       const QString& message) {
    PATCHABLE(placement, code, message);
    base::log::info(base::format("Developer onRewardedVideoAdPlayFail------code:{0}---message:{1}", code, message));
}

// isReward is only logged. The reward is passed on by onReward; firing onVideoComplete here as
// well could grant it twice.
void RWAds::VideoAdCallback::onRewardedVideoAdPlayClosed(const QString& placement, bool isReward, const QString& info) {
    PATCHABLE(placement, isReward, info);
    base::log::info(base::format("Developer onRewardedVideoAdPlayClosed------isReward:{0}", isReward));
}

void RWAds::VideoAdCallback::onRewardedVideoAdPlayClicked(const QString& placement, const QString& info) {
    PATCHABLE(placement, info);
    base::log::info("Developer onRewardVideoAdPlayClicked------");
}

void RWAds::VideoAdCallback::onReward(const QString& placement, const QString& info) {
    PATCHABLE(placement, info);
    platform::post(m_owner, [](RWAds& owner) {
        // The handlers run here on the main thread, and the log line follows once they have
        // returned.
        owner.onVideoComplete.invoke();
        base::log::info("Developer onReward------");
    });
}

} // namespace RW
