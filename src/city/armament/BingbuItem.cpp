#include "city/armament/BingbuItem.h"

#include "army/generals/GeneralPicker.h"
#include "army/generals/Ku_bings.h"
#include "city/armament/BingbuManage.h"
#include "shell/Screen.h"

namespace HX {
namespace {

/// In money for each level of the main city, and in iron for each level of the iron works.
constexpr int costPerLevel = 10'000;

} // namespace

int BingbuItem::index() const {
    PATCHABLE_R(int);
    return QueueItem::index();
}

void BingbuItem::setIsuse(bool isInUse) {
    PATCHABLE(isInUse);
    StaffedQueueItem::setIsuse(isInUse);
}

void BingbuItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    object().setName(base::format("军备队列_{0}", idx + 1));
    Veltor::Event::registerOut("onBingbuMissionsChanged", this, "onBingbuMissionsChanged");
    onBingbuMissionsChanged();
    // The buttons read the queue from the name, which is already this fill's should the refresh above fail.
    select_btn->onClick.set(this, [this] { generalPicker()->selectJLof(isFree, handle_jk_buduiItem, this, [] {}); });
    complete_btn->onClick.set(this, [this] { requests().cost_complete_BingbuOf(index()); });
    comfirm_btn->onClick.set(this, [this] { requests().take_Bingbu(index()); });
    Veltor::Event::registerOut("oncomfirm_cancle_MSG", this, "oncomfirm_cancle_MSG");
}

void BingbuItem::onBingbuMissionsChanged() {
    PATCHABLE();
    const Account& player = *account();
    showEntry(player.bingbuMissions, demandText("金钱", player.zhucheng_level * costPerLevel, player.jinqian),
              demandText("铁矿", player.liantie_level * costPerLevel, player.tiekuang));
    engine::find<BingbuManage>()->update_upgrades_txt();
}

void BingbuItem::handle_jk_buduiItem(engine::Component* row, engine::Component* selecter) {
    PATCHABLE_STATIC(row, selecter);
    const auto [queue, general] = takePick(row, selecter);
    requests().select_Bingbu(queue, general);
    openPanel("bingbuPlane");
}

void BingbuItem::oncomfirm_cancle_MSG(const QString& text, const QString& tag, int number) {
    PATCHABLE(text, tag, number);
    // Any row may ask about a price: that of the queue itself may have scrolled away. Each reuses the one box.
    if (tag == u"cost_complete_BingbuOf" || number == index())
        confirm(text, [number] { requests().complete_Bingbu(number); });
}

} // namespace HX

#include "moc_BingbuItem.cpp"
