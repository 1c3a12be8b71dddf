#pragma once

#include <QMap>
#include <QObject>
#include <QRect>

#include <functional>
#include <memory>

namespace platform {

/// Hears what becomes of a rewarded video. An SDK may call it on any thread.
class VideoAdListener {
public:
    virtual ~VideoAdListener() = default;

    virtual void onRewardedVideoAdLoaded(const QString& placement) = 0;
    virtual void onRewardedVideoAdLoadFail(const QString& placement, const QString& code, const QString& message) = 0;
    virtual void onRewardedVideoAdPlayStart(const QString& placement, const QString& info) = 0;
    virtual void onRewardedVideoAdPlayEnd(const QString& placement, const QString& info) = 0;
    virtual void onRewardedVideoAdPlayFail(const QString& placement, const QString& code, const QString& message) = 0;
    virtual void onRewardedVideoAdPlayClosed(const QString& placement, bool isReward, const QString& info) = 0;
    virtual void onRewardedVideoAdPlayClicked(const QString& placement, const QString& info) = 0;
    virtual void onReward(const QString& placement, const QString& info) = 0;
};

/// Hears what becomes of a banner. An SDK may call it on any thread.
class BannerAdListener {
public:
    virtual ~BannerAdListener() = default;

    virtual void onAdLoad(const QString& placement) = 0;
    virtual void onAdLoadFail(const QString& placement, const QString& code, const QString& message) = 0;
    virtual void onAdImpress(const QString& placement, const QString& info) = 0;
    virtual void onAdClick(const QString& placement, const QString& info) = 0;
    virtual void onAdAutoRefresh(const QString& placement, const QString& info) = 0;
    virtual void onAdAutoRefreshFail(const QString& placement, const QString& code, const QString& message) = 0;
    virtual void onAdClose(const QString& placement) = 0;
    virtual void onAdCloseButtonTapped(const QString& placement, const QString& info) = 0;
};

/// The advertising SDK. This class is what a build without one has: every request fails as "not available", and
/// nothing is ever granted. Answers never come inside the call, and listeners are held weakly.
class Ads : public QObject {
public:
    using Extras = QMap<QString, QString>;

    /// A banner adapts to `adaptiveWidth` in `adaptiveOrientation`.
    struct BannerFormat {
        QSize size;
        int adaptiveWidth = 0;
        Qt::ScreenOrientation adaptiveOrientation = Qt::PrimaryOrientation;
    };

    void setVideoListener(std::weak_ptr<VideoAdListener> listener) { m_videoListener = std::move(listener); }
    void setBannerListener(std::weak_ptr<BannerAdListener> listener) { m_bannerListener = std::move(listener); }

    virtual void initialise(const QString& appId, const QString& appKey);
    virtual void loadVideo(const QString& placement, const Extras& extras);
    virtual void showVideo(const QString& placement, const Extras& extras);
    virtual void loadBanner(const QString& placement, const BannerFormat& format);
    virtual void showBannerAtBottom(const QString& placement);
    virtual void showBannerIn(const QString& placement, const QRect& area);

protected:
    /// Each tells the listener later, from the event loop, if there is one by then.
    void tellVideoListener(std::function<void(VideoAdListener&)> news);
    void tellBannerListener(std::function<void(BannerAdListener&)> news);

private:
    std::weak_ptr<VideoAdListener> m_videoListener;
    std::weak_ptr<BannerAdListener> m_bannerListener;
};

/// The SDK in use: the simulated one when the configuration asks for it.
Ads& ads();

} // namespace platform
