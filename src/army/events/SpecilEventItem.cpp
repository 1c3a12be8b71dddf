/*
 * Draws one event of the list in a cell that the scroll list can reuse. ScrollCellIndex copies the
 * event from the parent's list, shows the one button that suits its kind and starts the countdown.
 * Collecting and fighting send the request at once, while an offer first opens the item detail,
 * whose enter button sends the same request.
 */
#include "army/events/SpecilEventItem.h"

#include "army/events/SpecilEventManage.h"
#include "army/troops/BuduiItem.h"
#include "army/troops/GeneralLooks.h"
#include "items/detail/DetailBagitemManage.h"
#include "items/icons/BagItem.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"

namespace HX {
namespace {

/// In gold, for one piece.
const std::map<int, int> listPrices{
    {ItemId::ExperienceBook, 50},
    {ItemId::StarSoul, 300},
    {ItemId::MendingStone, 100},
    {ItemId::RestockCard, 500},
};

void takeUp(const Veltor::timemission& event) {
    requests().select_specialEvents(event.missionID, event.missioner);
}

} // namespace

int SpecilEventItem::missionID9_bagnum(int time) {
    PATCHABLE_STATIC_R(int, time);
    // Bits 1 and 2, so 0 to 3 pieces. A time of 20971924, which is 5 * 4194304 + 50 * 8 + 2 * 2,
    // holds 2 pieces at 50 percent of item 5.
    return (time >> 1) & 0b11;
}

int SpecilEventItem::missionID9_bagcost(int time) {
    PATCHABLE_STATIC_R(int, time);
    // Bits 3 to 8, so the percentage can't exceed 63.
    return (time >> 3) & 0b111'1111;
}

int SpecilEventItem::missionID9_bagindex(int time) {
    PATCHABLE_STATIC_R(int, time);
    return time >> 22;
}

void SpecilEventItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    // A reused cell is still registered from its last event; without this it would be registered
    // once more with each reuse.
    Veltor::Event::deregisterOut(this);
    // at throws when the index lies outside the parent's list.
    data = object().inParents<SpecilEventManage>()->events.at(idx);
    const Excel::SpecialEventRow& kind = Excel::SpecialEvents::row(data.missionID);
    select_btn->setActive(!kind.isChallenge() && !kind.isOffer());
    challenge_btn->setActive(kind.isChallenge());
    inspect_btn->setActive(kind.isOffer());

    jlname_txt->setText(BuduiItem::rowDataOf(data.missioner).name());
    portrait->setSprite(portraitOf(data.missioner));
    eventName_txt->setText(kind.name());
    // Goes by the button's state, so it must follow the lines that set it: green for a bonus, red
    // for a fight or an offer.
    eventName_txt->setColor(select_btn->isActive() ? Qt::green : Qt::red);
    desc_txt->setText(kind.description());
    for (const auto& button : {select_btn, challenge_btn})
        button->setInteractable(data.time <= 0);

    // Called once by hand so that the cell doesn't show the former event's time until the next
    // tick.
    onServertimeChanged();
    Veltor::Event::registerOut("onServertimeChanged", this, "onServertimeChanged");
}

void SpecilEventItem::onServertimeChanged() {
    PATCHABLE();
    time_txt->setText(base::formatDuration(data.level - base::truncate<qint64>(MainUIData::nowTimedelta())));
}

void SpecilEventItem::start() {
    PATCHABLE();
    // The handlers are added once and read data at the tap, so they follow the cell to whatever
    // event it shows by then.
    for (const auto& button : {select_btn, challenge_btn})
        button->onClick.add(this, [this] { takeUp(data); });
    inspect_btn->onClick.add(this, &SpecilEventItem::showOffer);
}

void SpecilEventItem::showOffer() {
    Veltor::bagitem goods = BagItem::createOf(missionID9_bagindex(data.time));
    goods.num = missionID9_bagnum(data.time);
    const int percent = missionID9_bagcost(data.time);
    const auto detail = hub()->detailBagitemManage;
    detail->show(goods);
    detail->require_txt->setText(base::format("{0}折", percent));
    // Goods without a list price get no purchase text and no purchase action here.
    if (!listPrices.contains(goods.index))
        return;

    const int listPrice = listPrices.at(goods.index) * goods.num;
    // Whole gold, rounded down: 1 book at 33 percent costs 50 * 33 / 100 = 16.
    const int price = listPrice * percent / 100;
    detail->desc_txt->setText(base::format("{0}元宝(原价{1}元宝)购入{2}X{3}?", price, listPrice,
                                           DetailBagitemManage::rowdataof(goods.index).name(), goods.num));
    detail->enter_btn->setInteractable(account()->huangjin > price);
    detail->setBtnsFalse();
    detail->enter_btn->show();
    // A push may give this cell another event while the offer is open.
    detail->enter_btn->onClick.set([detail, offer = data] {
        takeUp(offer);
        detail->object().hide();
    });
}

} // namespace HX

#include "moc_SpecilEventItem.cpp"
