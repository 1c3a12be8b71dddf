#pragma once

#include "engine/Component.h"
#include "platform/Config.h"

#include <memory>

namespace RW {

/// The game's side of the advertising SDK: plays a rewarded video and tells when it has earned its reward.
///
/// A caller makes its reward the only listener (`onVideoComplete.set(this, ...)`), then calls `loadRewardedVideo`.
class RWAds : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCRIPT_FIELD(QString, mediation_appid, platform::config().ads.appId)
    SCRIPT_FIELD(QString, mediation_userid, platform::config().ads.appKey)
    SCRIPT_FIELD(QString, mediation_adsid, platform::config().ads.videoPlacement)
    SCRIPT_FIELD(QString, mediation_bannerid, platform::config().ads.bannerPlacement)
    /// The banner's size, in pixels.
    SCENE_VALUE(int, screenWidth, 640)
    SCENE_VALUE(int, screenHeight, 75)
    /// Raised on the main thread. A video that fails or is closed early raises nothing.
    SCENE_EVENT(onVideoComplete)

public:
    class BannerCallback;
    class VideoAdCallback;

    // Each is made at the first load of its kind.
    std::shared_ptr<BannerCallback> bannerCallback;
    std::shared_ptr<VideoAdCallback> callbackListener;

public Q_SLOTS:
    void mediation_init();

    /// The video is shown as soon as it has loaded.
    void loadRewardedVideo();
    void ShowRewardedVideo();

    /// The banner is shown as soon as it has loaded.
    void loadBannerAd();
    void showBannerAd();
    /// At the SDK's bottom position.
    void showBannerAd_1();
    /// In a rectangle along the scene's bottom edge.
    void showBannerAd_2();

protected:
    void start() override;
};

} // namespace RW
