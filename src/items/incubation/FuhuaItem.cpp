/*
 * Runs one hatching slot: buying it, putting an egg in, paying to finish early and taking the
 * beast. State and time come from the account, and the buttons only send requests; the slot is
 * redrawn when a change event arrives. A state change runs `init`, a time change runs
 * `oneventstring`, and both refresh the buttons through `init_time`. The object's name picks the
 * slot, so it has to be set before `start` registers the events.
 */
#include "items/incubation/FuhuaItem.h"

#include "items/bag/BagManage.h"
#include "shell/Price.h"
#include "shell/Screen.h"
#include "tables/ItemId.h"

namespace HX {
namespace {

/// A hundred gold, and as much again for every full five hours left.
int finishPrice(int secondsLeft) {
    // Dividing whole numbers drops the part hours: 17999 seconds cost 100, 18000 cost 200.
    return secondsLeft / (5 * 3600) * 100 + 100;
}

void askForGold(const QString& question, int gold, std::function<void()> send) {
    confirm(question, Price{&Account::huangjin, gold, "需要{0}元宝"}.guard(std::move(send)));
}

} // namespace

int FuhuaItem::index() const {
    PATCHABLE_R(int);
    return numberInName(*this);
}

int FuhuaItem::state() const {
    PATCHABLE_R(int);
    const auto player = account();
    return ofThisSlot(player->fuhuaState_1, player->fuhuaState_2, player->fuhuaState_3);
}

int FuhuaItem::time() const {
    PATCHABLE_R(int);
    const auto player = account();
    return ofThisSlot(player->fuhuaTimes_1, player->fuhuaTimes_2, player->fuhuaTimes_3);
}

int FuhuaItem::ofThisSlot(int first, int second, int third) const {
    const QString name = object().name();
    return name.contains(u'1') ? first : name.contains(u'2') ? second : third;
}

bool FuhuaItem::isfuhua() const {
    PATCHABLE_R(bool);
    // Time 0 counts as well, so a hatched egg stays visible until it is taken.
    return time() >= 0 && state() > 0;
}

bool FuhuaItem::iscomplete() const {
    PATCHABLE_R(bool);
    return time() == 0 && state() > 0;
}

void FuhuaItem::init() {
    PATCHABLE();
    // `init` runs again on each state change, so a slot that has been opened loses its purchase
    // handler here.
    lock_img->onClick.clear();
    lock_img->setActive(state() < 0);
    init_time();
    if (state() >= 0)
        return oneventstring();
    content_txt->setText(base::format("解锁{0}元宝", lock_price));
    lock_img->onClick.set(this, &FuhuaItem::offerToOpen);
}

void FuhuaItem::oneventstring() {
    PATCHABLE();
    if (state() < 0)
        return; // the text is the price, which the question repeats
    content_txt->setText(time() > 0 ? "孵化：" + base::formatDuration(time()) : QString());
    // Repeated on each tick, so that the finish button gives way to the take button once the time
    // reaches 0.
    init_time();
}

void FuhuaItem::init_time() {
    PATCHABLE();
    mythzb_img->setActive(isfuhua());
    complete_btn->setActive(isfuhua() && !iscomplete());
    takbe_btn->setActive(iscomplete());
}

void FuhuaItem::start() {
    PATCHABLE();
    bg_img->onClick.set(this, &FuhuaItem::putEggIn);
    complete_btn->onClick.set(this, &FuhuaItem::offerToFinish);
    takbe_btn->onClick.set(this, [this] { requests().fuhua_take(index()); });
    Veltor::Event::registerOut(base::format("onFuhuaTimes_{0}Changed", index()), this, "oneventstring");
    Veltor::Event::registerOut(base::format("onFuhuaState_{0}Changed", index()), this, "init");
    init();
}

void FuhuaItem::putEggIn() {
    if (isfuhua() || state() < 0)
        return;
    // Tells the player about a missing egg without sending a request.
    if (BagManage::of(BagManage::bagPanel)->numOf(ItemId::BeastEgg) <= 0)
        return toast(base::format("需要神兽蛋 X {0}", 1));
    requests().fuhua_make(index());
}

void FuhuaItem::offerToOpen() {
    // The question is the price text that `init` wrote, which is why `oneventstring` leaves it
    // alone on a locked slot.
    askForGold(content_txt->text(), lock_price, [slot = index()] { requests().fuhua_unlock(slot); });
}

void FuhuaItem::offerToFinish() {
    // Worked out once, so the price asked and the price checked agree even if the time runs on
    // while the question is open.
    const int price = finishPrice(time());
    askForGold(base::format("立即完成?需要元宝 X {0}", price), price,
               [slot = index()] { requests().fuhua_complete(slot); });
}

} // namespace HX

#include "moc_FuhuaItem.cpp"
