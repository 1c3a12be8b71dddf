/*
 * Stands in for an advertising SDK by writing down each request as a line of text and then telling
 * the listener what a real one would. For videos, `outcome` picks the answer: the failing cases
 * are handed to the base class Ads, and the others produce the listener calls here. Banners take
 * no notice of `outcome` and are always reported as loaded and shown.
 */
#include "platform/SimulatedAds.h"

#include "base/Text.h"

#include <QMetaEnum>

namespace platform {
namespace {

// Made at the first use and destroyed by reset(), so a reference from instance() must not be kept
// across a reset. Requests and `outcome` start afresh with the next instance.
std::optional<SimulatedAds> current;

QString describe(const Ads::Extras& extras) {
    QStringList pairs;
    for (const auto& [name, value] : extras.asKeyValueRange())
        pairs.append(name + u'=' + value);
    // Without extras this is empty, and the request line then ends in a space.
    return pairs.join(u' ');
}

} // namespace

SimulatedAds& SimulatedAds::instance() {
    return current ? *current : current.emplace();
}

void SimulatedAds::reset() {
    current.reset();
}

void SimulatedAds::initialise(const QString& appId, const QString& appKey) {
    requests.append(base::format("initialise {0} {1}", appId, appKey));
}

void SimulatedAds::loadVideo(const QString& placement, const Extras& extras) {
    requests.append(base::format("loadVideo {0} {1}", placement, describe(extras)));
    // PlayFails does not count here: the video loads, and the failure comes when it is shown.
    if (outcome == Outcome::LoadFails)
        return Ads::loadVideo(placement, extras);
    tellVideoListener([=](auto& listener) { listener.onRewardedVideoAdLoaded(placement); });
}

void SimulatedAds::showVideo(const QString& placement, const Extras& extras) {
    requests.append(base::format("showVideo {0} {1}", placement, describe(extras)));
    if (outcome == Outcome::LoadFails || outcome == Outcome::PlayFails)
        return Ads::showVideo(placement, extras);
    // The outcome is copied now, so changing it later does not affect this video. Rewarded gives
    // start, end, reward and closed with true; ClosedEarly gives only start and closed with false.
    tellVideoListener([placement, isRewarded = outcome == Outcome::Rewarded](auto& listener) {
        listener.onRewardedVideoAdPlayStart(placement, {});
        if (isRewarded) {
            listener.onRewardedVideoAdPlayEnd(placement, {});
            listener.onReward(placement, {});
        }
        listener.onRewardedVideoAdPlayClosed(placement, isRewarded, {});
    });
}

void SimulatedAds::loadBanner(const QString& placement, const BannerFormat& format) {
    // A 320 by 50 banner for placement "b", with adaptive width 320 in portrait, is recorded as
    // "loadBanner b 320x50 320 PortraitOrientation".
    requests.append(base::format(
        "loadBanner {0} {1}x{2} {3} {4}", placement, format.size.width(), format.size.height(), format.adaptiveWidth,
        QString::fromLatin1(QMetaEnum::fromType<Qt::ScreenOrientation>().valueToKey(format.adaptiveOrientation))));
    tellBannerListener([=](auto& listener) { listener.onAdLoad(placement); });
}

void SimulatedAds::showBannerAtBottom(const QString& placement) {
    requests.append("showBannerAtBottom " + placement);
    tellBannerListener([=](auto& listener) { listener.onAdImpress(placement, {}); });
}

void SimulatedAds::showBannerIn(const QString& placement, const QRect& area) {
    requests.append(
        base::format("showBannerIn {0} {1},{2} {3}x{4}", placement, area.x(), area.y(), area.width(), area.height()));
    tellBannerListener([=](auto& listener) { listener.onAdImpress(placement, {}); });
}

} // namespace platform
