/*
 * Drives the page of online-time rewards from one table of tiers: `start` wires both buttons of
 * each tier, and every change of the day's online time redraws the texts and buttons. A click
 * first checks the minutes on the client. A plain claim then goes out as a request, while a
 * doubled one goes through the reward video. Both loops walk the table from `tiers()`, so a tier's
 * number, minutes, widgets and claimed flag are changed in one place.
 */
#include "city/online/OnlineManage.h"

#include "city/videos/VideoReward.h"
#include "shell/Screen.h"
#include "shell/rw/AutoScale.h"

namespace HX {
namespace {

int minutesOnline() {
    // Whole minutes only: 299 seconds still count as 4, and 300 as 5.
    return account()->online_time_day / 60;
}

/// Tells the player when he has not.
bool checkHasSpent(int minutes) {
    // The exact minute is enough, so 50 minutes meet the tier that asks for 50.
    const bool hasSpent = minutesOnline() >= minutes;
    if (!hasSpent)
        toast("需求不足");
    return hasSpent;
}

} // namespace

std::vector<OnlineManage::Tier> OnlineManage::tiers() const {
    return {
        {1, 5, desc_txt_1, liangqu_btn_1, douliangqu_btn_1, &Account::isgetRwOnlinetime_1},
        {2, 50, desc_txt_2, liangqu_btn_2, douliangqu_btn_2, &Account::isgetRwOnlinetime_2},
        {3, 180, desc_txt_3, liangqu_btn_3, douliangqu_btn_3, &Account::isgetRwOnlinetime_3},
        {4, 360, desc_txt_4, liangqu_btn_4, douliangqu_btn_4, &Account::isgetRwOnlinetime_4},
        {5, 540, desc_txt_5, liangqu_btn_5, douliangqu_btn_5, &Account::isgetRwOnlinetime_5},
        {6, 720, desc_txt_6, liangqu_btn_6, douliangqu_btn_6, &Account::isgetRwOnlinetime_6},
    };
}

void OnlineManage::start() {
    PATCHABLE();
    Veltor::Event::registerOut("onOnline_time_dayChanged", this, "onOnline_time_dayChanged");
    Veltor::Event::registerOut("Accountinit", this, "onAccountInit");
    for (const Tier& tier : tiers()) {
        // The tier is captured by value because the vector it comes from is a temporary that ends
        // with the loop.
        tier.claim->onClick.add(this, [this, tier] { handle_liangqu(tier.number, tier.minutes); });
        tier.claimDoubled->onClick.add(this, [this, tier] { handle_douliangqu(tier.number, tier.minutes); });
    }
    startHeader();
}

void OnlineManage::onOnline_time_dayChanged() {
    PATCHABLE();
    const int online = minutesOnline();
    for (const Tier& tier : tiers()) {
        // A tier is drawn as met only from the minute after its own, though it can be claimed on that minute.
        const QString spent = online > tier.minutes ? RW::colored(RW::AutoScale::green_1, tier.minutes)
                                                    : RW::colored(RW::AutoScale::red_1, online);
        tier.progress->setText(base::format("在线需求：{0}/{1}分钟", spent, tier.minutes));
        // Only the claimed flag decides this, not the time. A tier that is still too early
        // therefore stays clickable, and the click gets the toast from `checkHasSpent`.
        const bool isOnOffer = (*account()).*tier.isTaken == 0;
        tier.claim->setInteractable(isOnOffer);
        tier.claimDoubled->setInteractable(isOnOffer);
    }
}

void OnlineManage::handle_liangqu(int type, int needtime) {
    PATCHABLE(type, needtime);
    constexpr int plain = 1;
    if (checkHasSpent(needtime))
        requests().getOnlinetimeReward(type, plain);
}

void OnlineManage::handle_douliangqu(int type, int needtime) {
    PATCHABLE(type, needtime);
    if (checkHasSpent(needtime))
        VideoReward::doubledOnlineReward.claim(type);
}

void OnlineManage::onAccountInit() {
    PATCHABLE();
    VideoReward::doubledOnlineReward.replay();
}

void OnlineManage::onVip_huangjinChanged() {
    PATCHABLE();
    drawHeader();
}

void OnlineManage::onvip_btnHandle() {
    PATCHABLE();
    toggleDescription();
}

} // namespace HX

#include "moc_OnlineManage.cpp"
