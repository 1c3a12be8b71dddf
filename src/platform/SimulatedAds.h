#pragma once

#include "platform/Ads.h"

namespace platform {

/// An advertising SDK for tests and the stand-in: it draws nothing, and a video is over as soon as it is shown.
class SimulatedAds : public Ads {
public:
    enum class Outcome { Rewarded, ClosedEarly, LoadFails, PlayFails };

    static SimulatedAds& instance();
    /// Replaces the instance with a new one; answers under way are lost.
    static void reset();

    void initialise(const QString& appId, const QString& appKey) override;
    void loadVideo(const QString& placement, const Extras& extras) override;
    void showVideo(const QString& placement, const Extras& extras) override;
    void loadBanner(const QString& placement, const BannerFormat& format) override;
    void showBannerAtBottom(const QString& placement) override;
    void showBannerIn(const QString& placement, const QRect& area) override;

    /// How videos end from now on.
    Outcome outcome = Outcome::Rewarded;
    /// One line for each request so far, such as "showVideo placement Scenario=".
    QStringList requests;
};

} // namespace platform
