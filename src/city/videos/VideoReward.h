#pragma once

#include "base/Ref.h"

#include <QString>

#include <functional>
#include <optional>

namespace RW {
class RWAds;
}

namespace HX {

/// An action that is free for a rewarded video, and without one for a high VIP level.
///
/// The server hears of a video only at a login. So the action is stored on the device when the video ends, the client
/// logs in again, and the screen's handler of "Accountinit" calls `replay`, which sends it.
class VideoReward {
public:
    /// The bytes of the player's `adsClick`, each of which counts the day's videos of one kind.
    enum class Counter { Welfare, Relay, ConvoyRefresh, Scouting };

    // Each is about one `subject`:
    /// the tier, from 1;
    static const VideoReward doubledOnlineReward;
    /// the relay station's slot, from 1;
    static const VideoReward relayFinish;
    /// the convoy's kind, 1 for the high grade and 2 for the top grade;
    static const VideoReward convoyRefresh;
    /// the role id of the convoy's owner.
    static const VideoReward convoyScouting;

    /// Asks in the shared three-button dialog, below which it writes the day's count in letters of `countSize`.
    /// The free button claims the reward, and the confirm button runs `pay`, which must capture by value.
    void offer(const QString& question, int countSize, int subject, std::function<void()> pay) const;

    /// Sends the request at once for a high VIP level, and otherwise plays a video. A toast says when the day's videos
    /// are used up.
    void claim(int subject) const;
    /// The same with the day's count as it stood when the offer was made.
    void claim(int subject, int watched) const;

    /// Sends the request that a video has earned, if one is pending. Of several callers, only the first finds it.
    void replay() const;

    // The steps, for a reward with rules of its own.
    static int watchedToday(Counter counter);
    /// The player of videos that the welfare panel carries for every screen.
    static base::Ref<RW::RWAds> welfareAds();
    /// `onReward` takes the place of any earlier video's, and does not run when the video fails or is closed.
    static void playVideo(const base::Ref<RW::RWAds>& ads, std::function<void()> onReward);
    static void storeAndLogIn(const QString& key, const QString& pending);
    /// Clears the value before its request is sent. Empty when nothing is pending.
    static QString takePending(const QString& key);

private:
    using Request = void (*)(int subject);
    using AdsLookup = base::Ref<RW::RWAds> (*)();

    VideoReward(QString key, std::optional<Counter> counter, Request request, AdsLookup ads = welfareAds);

    int watchedToday() const;

    const QString m_key;
    /// None where there is no daily cap.
    const std::optional<Counter> m_counter;
    const Request m_request;
    const AdsLookup m_ads;
};

} // namespace HX
