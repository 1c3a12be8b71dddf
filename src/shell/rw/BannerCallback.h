/*
 * Declares the listener that `RWAds` registers at its first banner load and keeps for later ones.
 * It holds nothing but a guarded pointer back to that `RWAds`.
 */
#pragma once

#include "platform/Ads.h"
#include "shell/rw/RWAds.h"

namespace RW {

/// Shows a banner once it has loaded. The SDK may call it on any thread.
class RWAds::BannerCallback : public platform::BannerAdListener {
public:
    explicit BannerCallback(RWAds* owner) : m_owner(owner) {}

    void onAdLoad(const QString& placement) override;
    void onAdLoadFail(const QString& placement, const QString& code, const QString& message) override;
    void onAdImpress(const QString& placement, const QString& info) override;
    void onAdClick(const QString& placement, const QString& info) override;
    void onAdAutoRefresh(const QString& placement, const QString& info) override;
    void onAdAutoRefreshFail(const QString& placement, const QString& code, const QString& message) override;
    void onAdClose(const QString& placement) override;
    void onAdCloseButtonTapped(const QString& placement, const QString& info) override;

private:
    // `RWAds` holds this listener through a shared pointer, so the way back does not own. A
    // `QPointer` turns null once the `RWAds` is destroyed.
    const QPointer<RWAds> m_owner;
};

} // namespace RW
