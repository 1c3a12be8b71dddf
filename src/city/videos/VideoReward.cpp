/*
 * Lets the player earn a free request by watching a video. An offer shows a dialog with a paid and
 * a free choice, and the free one sends the request at once for high VIP levels or else plays a
 * video. When the video completes, the subject is stored in the settings and the player is logged
 * in again; replay then reads it back and sends the request. Each constant below ties one such
 * reward to its settings key, its daily counter, if it has one, and its request.
 */
#include "city/videos/VideoReward.h"

#include "city/welfare/FuliManage.h"
#include "platform/Settings.h"
#include "shell/Screen.h"
#include "shell/SettingsKeys.h"
#include "shell/dialogs/Confirm_msg.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/RWAds.h"
#include "shell/rw/Util.h"

namespace HX {
namespace {

constexpr int dailyCap = 3;
constexpr int vipLevelWithoutVideos = 6;

// How a request says that it is the free one.
constexpr int doubled = 2;
constexpr int forFree = 1;

} // namespace

// The online panel plays its videos on the scene's one player, which is the welfare panel's.
const VideoReward VideoReward::doubledOnlineReward(
    keys::pendingOnlineReward, std::nullopt, [](int tier) { requests().getOnlinetimeReward(tier, doubled); },
    [] { return engine::find<RW::RWAds>(); });
const VideoReward VideoReward::relayFinish(keys::pendingRelayFinish, Counter::Relay,
                                           [](int slot) { requests().complete_Yizhan(slot, forFree); });
// The subject counts the kinds from 0 and the request from 1, so kind 0 is sent as 1.
const VideoReward VideoReward::convoyRefresh(keys::pendingConvoyRefresh, Counter::ConvoyRefresh,
                                             [](int kind) { requests().yunshu_refesh(kind + 1, forFree); });
const VideoReward VideoReward::convoyScouting(keys::pendingConvoyScouting, Counter::Scouting,
                                              [](int owner) { requests().yunshu_lueduo_detect(owner, forFree); });

// The ad player is kept as a lookup, not as a reference: these objects are static, while the
// player belongs to a scene and is found when a video is due.
VideoReward::VideoReward(QString key, std::optional<Counter> counter, Request request, AdsLookup ads)
    : m_key(std::move(key)), m_counter(counter), m_request(request), m_ads(ads) {}

void VideoReward::offer(const QString& question, int countSize, int subject, std::function<void()> pay) const {
    // Read once, so that the count shown, the state of the free button and the later claim agree.
    const int watched = watchedToday();
    RW::Confirm_msg& dialog = *hub()->confirm_Msg_3;
    dialog.init(base::format("{0}\n\n<size={1}>广告免费次数:{2}/{3}</size>", question, countSize, watched, dailyCap));
    dialog.setBtnFalse(0, {});
    dialog.setBtncallback(1, "免费", [this, subject, watched] { claim(subject, watched); });
    dialog.btn_2->setInteractable(watched < dailyCap);
    dialog.setBtncallback(2, "确定", std::move(pay));
}

void VideoReward::claim(int subject) const {
    claim(subject, watchedToday());
}

void VideoReward::claim(int subject, int watched) const {
    // The cap comes first and so binds high VIP levels as well: after three, no further claim goes
    // through. A reward without a counter has a count of 0 and does not reach it.
    if (watched >= dailyCap)
        toast("当天广告观看次数已满");
    else if (FuliManage::vip_level() >= vipLevelWithoutVideos)
        m_request(subject);
    else
        playVideo(m_ads(), [this, subject] { storeAndLogIn(m_key, base::toText(subject)); });
}

void VideoReward::replay() const {
    const QString pending = platform::settings::text(m_key);
    // Empty text stands for nothing pending.
    if (pending.isEmpty())
        return;
    // Cleared once it has gone out: a request that cannot be sent now is sent at the next login.
    if (const auto subject = base::tryParseInt(pending))
        m_request(*subject);
    // An entry that is not a number is dropped here too, without a request.
    platform::settings::setText(m_key, {});
}

int VideoReward::watchedToday() const {
    // Rewards without a counter count as unwatched.
    return m_counter ? watchedToday(*m_counter) : 0;
}

int VideoReward::watchedToday(Counter counter) {
    // The counts are packed into one integer, a byte each, and the counter's value is the position
    // of its byte. With adsClick at 0x0201, position 1 shifts by 8 bits and gives 2.
    const int shifted = account()->adsClick >> (CHAR_BIT * qToUnderlying(counter));
    // The top byte keeps its sign.
    return counter == Counter::Scouting ? shifted : shifted & RW::Util::byte8;
}

base::Ref<RW::RWAds> VideoReward::welfareAds() {
    return FuliManage::instanse()->object().get<RW::RWAds>();
}

void VideoReward::playVideo(const base::Ref<RW::RWAds>& ads, std::function<void()> onReward) {
    // The handler is in place before loading begins, so the completion cannot come too early for
    // it.
    ads->onVideoComplete.set(std::move(onReward));
    ads->loadRewardedVideo();
}

void VideoReward::storeAndLogIn(const QString& key, const QString& pending) {
    // Stored before the login, because the entry has to be there when the pending reward is looked
    // up afterwards.
    platform::settings::setText(key, pending);
    logInAgain();
}

QString VideoReward::takePending(const QString& key) {
    const QString pending = platform::settings::text(key);
    // The entry is cleared before the caller acts on it, so a second call returns empty text. In
    // replay the clearing comes after the request instead.
    if (!pending.isEmpty())
        platform::settings::setText(key, {});
    return pending;
}

} // namespace HX
