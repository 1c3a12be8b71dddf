/*
 * Runs one row of the visit queues: it takes its number from its place in the list, draws its
 * entry, and sends, finishes and collects visits. The number lives in the object's name, and the
 * requests as well as the settings key are built from it. A picked general comes back through the
 * static `handle_jk_buduiItem`, which sends him and remembers him for that queue, so that the
 * auto-select button can send him again.
 */
#include "city/relay/YizhanItem.h"

#include "army/generals/GeneralPicker.h"
#include "army/generals/Ku_bings.h"
#include "city/relay/YizhanManage.h"
#include "city/videos/VideoReward.h"
#include "platform/Settings.h"
#include "shell/Price.h"
#include "shell/Screen.h"
#include "shell/SettingsKeys.h"

namespace HX {
namespace {

/// In money for each level of the main city, and in grain for each level of agriculture.
constexpr int costPerLevel = 10'000;
constexpr Price finishPrice{&Account::baiyi, 100, "需要白银100"};
/// How the request to finish a visit says that it is not the free one.
constexpr int forSilver = 0;
constexpr int videoCountSize = 18;

// Takes the queue's number and not the row, so the answer still applies to the queue that was
// asked about if the row is refilled meanwhile.
void askToFinish(int queue) {
    VideoReward::relayFinish.offer("消耗白银100，立即完成", videoCountSize, queue,
                                   finishPrice.guard([queue] { requests().complete_Yizhan(queue, forSilver); }));
}

} // namespace

// Two visits with the main city at level 3 and agriculture at level 4 cost 60000 money and 80000
// grain.
YizhanItem::Cost YizhanItem::costOf(int visits) {
    return {.money = visits * account()->zhucheng_level * costPerLevel,
            .grain = visits * account()->nongye_level * costPerLevel};
}

// Reads the setting by queue number, for use where there is no row at hand; -1 means that no
// general is remembered.
int YizhanItem::rememberedIn(int queue) {
    return platform::settings::integer(keys::relayGeneral(queue), -1);
}

QString YizhanItem::key() const {
    PATCHABLE_R(QString);
    return keys::relayQueue(index());
}

int YizhanItem::default_BDindex() const {
    PATCHABLE_R(int);
    return platform::settings::integer(keys::relayGeneral(key()), -1);
}

void YizhanItem::setDefault_BDindex(int general) {
    PATCHABLE(general);
    // Kept in the device's settings, not in the account.
    platform::settings::setInteger(keys::relayGeneral(key()), general);
}

int YizhanItem::index() const {
    PATCHABLE_R(int);
    return QueueItem::index();
}

void YizhanItem::setIsuse(bool isInUse) {
    PATCHABLE(isInUse);
    StaffedQueueItem::setIsuse(isInUse);
    // Offered beside the manual choice, and like it only while the queue is empty.
    autoselect_btn->setActive(!isInUse);
}

void YizhanItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    // List positions count from 0 and queues from 1, so the first row becomes 寻访队列_1. The name
    // must be set before the refresh below, which finds its entry through `index`.
    object().setName(base::format("寻访队列_{0}", idx + 1));
    onYizhanMissionsChanged();
    Veltor::Event::registerOut("onYizhanMissionsChanged", this, "onYizhanMissionsChanged");
    Veltor::Event::registerOut("Accountinit", this, "onAccountInit");
    // The buttons read the queue from the name, which is already this fill's should the refresh above fail.
    select_btn->onClick.set(this, [this] { generalPicker()->selectJLof(isFree, handle_jk_buduiItem, this, [] {}); });
    // The queue and the general are looked up at the click, so a general picked after this fill is
    // the one sent.
    autoselect_btn->onClick.set(this, [this] { requests().select_Yizhan(index(), default_BDindex()); });
    complete_btn->onClick.set(this, [this] { askToFinish(index()); });
    comfirm_btn->onClick.set(this, [this] {
        requests().take_Yizhan(index());
        base::log::info("take_Yizhan");
    });
}

void YizhanItem::onYizhanMissionsChanged() {
    PATCHABLE();
    const Account& player = *account();
    // The demands are those of a single visit, at the present levels.
    const auto [money, grain] = costOf(1);
    showEntry(player.yizhanMissions, demandText("金钱", money, player.jinqian),
              demandText("粮食", grain, player.liangshi));
    // The header counts the queues in use, so it is brought up to date with each row's redraw.
    engine::find<YizhanManage>()->update_upgrades_txt();
}

void YizhanItem::handle_jk_buduiItem(engine::Component* row, engine::Component* selecter) {
    PATCHABLE_STATIC(row, selecter);
    // Must come first: it throws when `selecter` is null or no queue, and the lines below use
    // `selecter` unchecked.
    const auto [queue, general] = takePick(row, selecter);
    requests().select_Yizhan(queue, general);
    // Remembered as soon as the request is sent, without waiting for the server's answer.
    selecter->object().get<YizhanItem>()->setDefault_BDindex(general);
    openPanel("yizhanPlane");
}

void YizhanItem::onAccountInit() {
    PATCHABLE();
    VideoReward::relayFinish.replay();
}

} // namespace HX

#include "moc_YizhanItem.cpp"
