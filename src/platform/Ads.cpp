/*
 * Answers video requests and banner loads with a failure that is posted to the event loop, while
 * initialising and placing a banner do nothing. A simulated implementation takes over when the
 * configuration asks for it.
 */
#include "platform/Ads.h"

#include "platform/Config.h"
#include "platform/MainThread.h"
#include "platform/SimulatedAds.h"

namespace platform {
namespace {

const QString failureCode = "-1";
const QString notAvailable = "not available";

} // namespace

void Ads::initialise(const QString&, const QString&) {}

void Ads::loadVideo(const QString& placement, const Extras&) {
    // Captures by value, because the caller's string may be gone when this runs.
    tellVideoListener(
        [=](auto& listener) { listener.onRewardedVideoAdLoadFail(placement, failureCode, notAvailable); });
}

void Ads::showVideo(const QString& placement, const Extras&) {
    tellVideoListener(
        [=](auto& listener) { listener.onRewardedVideoAdPlayFail(placement, failureCode, notAvailable); });
}

void Ads::loadBanner(const QString& placement, const BannerFormat&) {
    tellBannerListener([=](auto& listener) { listener.onAdLoadFail(placement, failureCode, notAvailable); });
}

void Ads::showBannerAtBottom(const QString&) {}

void Ads::showBannerIn(const QString&, const QRect&) {}

void Ads::tellVideoListener(std::function<void(VideoAdListener&)> news) {
    post(this, [this, news = std::move(news)] {
        // Locked only on delivery, so the news goes to whoever is the listener by then, and the
        // lock keeps it alive during the call.
        if (const auto listener = m_videoListener.lock())
            news(*listener);
    });
}

void Ads::tellBannerListener(std::function<void(BannerAdListener&)> news) {
    post(this, [this, news = std::move(news)] {
        if (const auto listener = m_bannerListener.lock())
            news(*listener);
    });
}

Ads& ads() {
    static Ads none;
    // Decided anew on each call, so callers need not keep the reference.
    return config().simulate.videos ? SimulatedAds::instance() : none;
}

} // namespace platform
