#pragma once

#include "platform/Ads.h"
#include "shell/rw/RWAds.h"

namespace RW {

/// Shows a rewarded video once it has loaded, and passes its reward on. The SDK may call it on any thread.
class RWAds::VideoAdCallback : public platform::VideoAdListener {
public:
    explicit VideoAdCallback(RWAds* owner) : m_owner(owner) {}

    void onRewardedVideoAdLoaded(const QString& placement) override;
    void onRewardedVideoAdLoadFail(const QString& placement, const QString& code, const QString& message) override;
    void onRewardedVideoAdPlayStart(const QString& placement, const QString& info) override;
    void onRewardedVideoAdPlayEnd(const QString& placement, const QString& info) override;
    void onRewardedVideoAdPlayFail(const QString& placement, const QString& code, const QString& message) override;
    void onRewardedVideoAdPlayClosed(const QString& placement, bool isReward, const QString& info) override;
    void onRewardedVideoAdPlayClicked(const QString& placement, const QString& info) override;
    void onReward(const QString& placement, const QString& info) override;

private:
    const QPointer<RWAds> m_owner;
};

} // namespace RW
