/*
 * Shows the daily sign-in and sells the three offers for lucky points. Clicks only send requests;
 * the texts, the progress bar and the sign-in button are redrawn from the account when its events
 * arrive.
 */
#include "city/signin/SigininManage.h"

#include "city/welfare/FuliManage.h"
#include "shell/Screen.h"
#include "shell/rw/SetTimeOut.h"

namespace HX {
namespace {

constexpr int daysInCycle = 30;
constexpr int pointsPerVipLevel = 20;
constexpr float doubleTapSeconds = 1;

} // namespace

void SigininManage::start() {
    PATCHABLE();
    // Each event bears the name of the slot that handles it, so one string serves as both.
    for (const char* event : {"onOnlinePointChanged", "onIsgetRwSigninChanged", "onSigninTimesChanged"})
        Veltor::Event::registerOut(event, this, event);
    // Draws the present state once, as the events only tell of later changes.
    onIsgetRwSigninChanged();
    onSigninTimesChanged();
    onOnlinePointChanged();

    signin_btn->onClick.add([] { requests().getSigninReward(); });
    // Each handler captures the offer's number before it is increased, so the buttons buy offers
    // 1, 2 and 3.
    for (int offer = 1; const auto& button : {consumnbtn_1, consumnbtn_2, consumnbtn_3})
        button->onClick.add(this, [this, offer = offer++, button] { buy(offer, button); });
    startHeader();
}

void SigininManage::buy(int offer, const base::Ref<engine::Button>& button) {
    // The button rests for a second, so that a double tap does not buy twice.
    button->setInteractable(false);
    startTask(RW::SetTimeOut::CallWithDelay(doubleTapSeconds, [button] { button->setInteractable(true); }));
    requests().consumeOnlinePointOf(offer, 1);
}

void SigininManage::onIsgetRwSigninChanged() {
    PATCHABLE();
    signin_btn->setInteractable(account()->isgetRwSignin == 0);
}

void SigininManage::onSigninTimesChanged() {
    PATCHABLE();
    // Past the end of the cycle the day runs on beyond it, until the server begins the next.
    const qint64 day = qint64{account()->signinTimes} + 1;
    signin_txt->setText(base::format("签到：{0}/30天", day));
    // After 14 sign-ins the day is 15 and the bar is filled to 15 / 30 = 0.5; the cast keeps the
    // division from being cut to 0.
    slider_img->setFillAmount(static_cast<float>(day) / daysInCycle);
}

void SigininManage::onOnlinePointChanged() {
    PATCHABLE();
    onlinePoint_txt->setText(base::format("幸运点：{0}", account()->onlinePoint));
}

void SigininManage::onVip_huangjinChanged() {
    PATCHABLE();
    drawHeader();
    const int bonus = pointsPerVipLevel * FuliManage::vip_level_effect();
    signin_desc_txt->setText(base::format("签到幸运点：100+{0}(VIP加成)", bonus));
}

void SigininManage::onvip_btnHandle() {
    PATCHABLE();
    toggleDescription();
}

} // namespace HX

#include "moc_SigininManage.cpp"
