/*
 * Runs the welfare panel: handlers redraw their part of it from the account when its event
 * arrives, and the buttons send requests. Purchases go from a button to the number dialog, back
 * through `onNumSelect`, and on to the offer that owns the button. A video's reward takes a longer
 * way: it is stored on the device, the client logs in again, and `onAccountInit` sends the
 * request. The static methods work out the VIP level from the account's gold at each call.
 */
#include "city/welfare/FuliManage.h"

#include "city/videos/VideoReward.h"
#include "city/welfare/WelfareOffer.h"
#include "platform/Device.h"
#include "shell/Screen.h"
#include "shell/SettingsKeys.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "tables/Vip.h"

namespace HX {
namespace {

constexpr std::chrono::days expiryWarning{5};
constexpr int silverPerCampaign = 10;
// The text of `ads_txt` has this 10 written into it, so the two must change together.
constexpr int videosPerDay = 10;

/// How a video reward was earned.
enum Earned { ByVideo = 0, ByMonthlyCard = 1 };

int videosLeft() {
    return videosPerDay - VideoReward::watchedToday(VideoReward::Counter::Welfare);
}

// `count` is what is left, not what was bought; the 3 is fixed text and limits nothing here.
void showBuysLeft(engine::Text& text, engine::Button& button, int count) {
    text.setText(base::format("剩余购买次数{0}/3", count));
    button.setInteractable(count > 0);
}

// The maximum is worked out when the dialog opens. `offer` may be captured by reference because it
// lies in a static table, while the panel is held by a `Ref`.
void askHowMany(FuliManage& panel, const WelfareOffer& offer) {
    hub()->numSelect->numOf(
        [panel = base::Ref(&panel)](int count, QObject* selecter) { panel->onNumSelect(count, selecter); },
        (panel.*offer.button).get(), offer.maximum(*account()),
        [&offer](NumSelect* picker, int count) { picker->title_txt->setText(offer.titleFor(count)); });
}

} // namespace

base::Ref<FuliManage> FuliManage::instanse() {
    PATCHABLE_STATIC_R(base::Ref<FuliManage>);
    return engine::find<FuliManage>();
}

int FuliManage::vip_level() {
    PATCHABLE_STATIC_R(int);
    return vip::levelOf(account()->vip_huangjin);
}

int FuliManage::vip_level_effect() {
    PATCHABLE_STATIC_R(int);
    return vip::effectOf(vip_level());
}

bool FuliManage::isyueka() const {
    // The end is exclusive: at the very second of `yuekatime` the card has already run out.
    PATCHABLE_R(bool);
    return account()->servertime < account()->yuekatime;
}

void FuliManage::start() {
    PATCHABLE();
    // Each event has the name of its handler, so one string serves as both.
    for (const char* event : {"onYuekatimeChanged", "onZhanyiFuliClickChanged", "onAdsClickChanged",
                              "onStar5JLClickChanged", "onStar5WuliJLClickChanged", "onStar5ZhiliJLClickChanged"})
        Veltor::Event::registerOut(event, this, event);
    // The card's remaining claims decide the same button as its end date, so both events share a
    // handler.
    Veltor::Event::registerOut("onYuekaclickChanged", this, "onYuekatimeChanged");
    Veltor::Event::registerOut("Accountinit", this, "onAccountInit");

    // The handlers run once by hand to draw the present state, as the events tell only of later
    // changes.
    onYuekatimeChanged();
    onZhanyiFuliClickChanged();
    onAdsClickChanged();
    onStar5JLClickChanged();
    onStar5WuliJLClickChanged();
    onStar5ZhiliJLClickChanged();

    fulima_btn->onClick.add(this, &FuliManage::redeemCode);
    yueka_btn->onClick.add([] { requests().getYueKa(); });
    zhanyi_btn->onClick.add(this, &FuliManage::claimCampaignWelfare);
    ads_btn->onClick.add(this, &FuliManage::claimVideoReward);
    for (const WelfareOffer& offer : WelfareOffer::all())
        (this->*offer.button)->onClick.add(this, [this, &offer] { askHowMany(*this, offer); });

    startHeader();
    whenPanelOpens(this, &FuliManage::refeshSetLayoutVertical);
}

void FuliManage::onYuekatimeChanged() {
    PATCHABLE();
    const Account& player = *account();
    yueka_btn->setInteractable(isyueka() && player.yuekaclick > 0);
    const QString lastDay = MainUIData::fromTimedelta(player.yuekatime).toString(u"yyyy年MM月dd日");
    yueka_txt->setText(base::format("有效日期:{0}", lastDay));
    // An expired card gives a negative time, which is also below the limit, so its date is red
    // too. At exactly five days left it is already red.
    const std::chrono::seconds timeLeft(qint64{player.yuekatime} - player.servertime);
    yueka_txt->setColor(timeLeft <= expiryWarning ? Qt::red : Qt::white);
}

void FuliManage::onZhanyiFuliClickChanged() {
    PATCHABLE();
    const Account& player = *account();
    zhanyi_btn->setInteractable(player.zhanyiFuliClick > 0);
    zhanyi_txt->setText(base::format("累计完成战役{0}个", player.maxZhanyi));
    // For example, 25 campaigns give 250 silver a day, and 500 with an active monthly card.
    const int silver = player.maxZhanyi * silverPerCampaign * (isyueka() ? 2 : 1);
    zhanyi_jianlig_txt->setText(base::format("累计每天可领取白银{0}", silver));
}

void FuliManage::onAdsClickChanged() {
    PATCHABLE();
    ads_btn->setInteractable(videosLeft() > 0);
    ads_txt->setText(base::format("剩余观看广告次数{0}/10", videosLeft()));
}

void FuliManage::onStar5JLClickChanged() {
    PATCHABLE();
    showBuysLeft(*Star5JL_txt, *star5_btn, account()->Star5JLClick);
}

void FuliManage::onStar5WuliJLClickChanged() {
    PATCHABLE();
    showBuysLeft(*Star5JLwuli_txt, *star5wuli_btn, account()->Star5WuliJLClick);
}

void FuliManage::onStar5ZhiliJLClickChanged() {
    PATCHABLE();
    showBuysLeft(*Star5JLzhili_txt, *star5zhili_btn, account()->Star5ZhiliJLClick);
}

void FuliManage::onVip_huangjinChanged() {
    PATCHABLE();
    drawHeader();
}

void FuliManage::onvip_btnHandle() {
    PATCHABLE();
    toggleDescription();
    // Called after the toggle, so a patch that replaces this method finds the description in its
    // new state.
    refeshSetLayoutVertical();
}

void FuliManage::refeshSetLayoutVertical() {
    PATCHABLE();
}

// The button serves as the key to the offer. A `selecter` that belongs to no offer buys nothing.
void FuliManage::onNumSelect(int num, QObject* selecter) {
    PATCHABLE(num, selecter);
    for (const WelfareOffer& offer : WelfareOffer::all()) {
        if ((this->*offer.button).get() == selecter)
            return offer.buy(num);
    }
}

void FuliManage::redeemCode() {
    if (const QString& code = inputField_fulima->text(); !code.isEmpty())
        requests().getfulima(code);
}

void FuliManage::claimCampaignWelfare() {
    requests().getZhanyiFuli();
    requests().setProStringOf(account()->dbid, "deviceID", platform::device::identifier());
}

void FuliManage::claimVideoReward() {
    // The daily cap comes first, so it also binds holders of the monthly card, who are then
    // rewarded without a video.
    if (videosLeft() <= 0)
        return;
    if (isyueka())
        return requests().onAdsReWard(ByMonthlyCard);
    VideoReward::playVideo(VideoReward::welfareAds(), [panel = base::Ref(this)] { panel->onADSComplete(); });
    // Keeps a second video from being started meanwhile; `onAdsClickChanged` sets the button again
    // from the day's count.
    ads_btn->setInteractable(false);
}

void FuliManage::onADSComplete() {
    PATCHABLE();
    // The marker must not be empty, because `onAccountInit` takes an empty value to mean that
    // nothing is pending.
    VideoReward::storeAndLogIn(keys::pendingWelfareReward, keys::pendingWelfareMarker);
}

void FuliManage::onAccountInit() {
    PATCHABLE();
    // Runs at every "Accountinit", not just after a video. Taking the value also clears it, so a
    // later login does not send the same reward again.
    if (!VideoReward::takePending(keys::pendingWelfareReward).isEmpty())
        requests().onAdsReWard(ByVideo);
}

} // namespace HX

#include "moc_FuliManage.cpp"
