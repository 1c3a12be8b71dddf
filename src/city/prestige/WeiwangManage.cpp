/*
 * Fills a prestige shop with packed offers from the account and unpacks them for its cells.
 * Opening the panel, or a push of offers while it is the current one, leads to `refresh`, which
 * picks generals or items by the panel's name. The chosen list is kept in `weiwang_gifts`, where
 * each cell looks up its offer by index. Restocking uses a card from the bag, or offers to buy one
 * when there is none.
 */
#include "city/prestige/WeiwangManage.h"

#include "army/arena/ArmyGroupManage.h"
#include "shell/Price.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/Util.h"
#include "tables/ItemId.h"

namespace HX {
namespace {

// A general of star 5 with stock 3 and number 12 is packed as 5 * 2^24 + 3 * 2^16 + 12 = 84082700.
constexpr int stockShift = 16;
constexpr int starShift = 24;

void offerRestockCard() {
    constexpr Price price{&Account::huangjin, 500, "需要元宝500"};
    confirm("缺少进货卡，是否花费500元宝购入进货卡 X 1?",
            price.guard([] { requests().fuliManage_huangjin_buy(ItemId::RestockCard, 1); }));
}

} // namespace

int WeiwangManage::jlindexOf(int offer) {
    PATCHABLE_STATIC_R(int, offer);
    return offer & RW::Util::byte16;
}

int WeiwangManage::numOf(int offer) {
    PATCHABLE_STATIC_R(int, offer);
    return (offer >> stockShift) & RW::Util::byte8;
}

int WeiwangManage::starOf(int offer) {
    PATCHABLE_STATIC_R(int, offer);
    return offer >> starShift;
}

int WeiwangManage::bagindexOf(int offer) {
    PATCHABLE_STATIC_R(int, offer);
    return offer & RW::Util::byte16;
}

int WeiwangManage::bagnum(int offer) {
    PATCHABLE_STATIC_R(int, offer);
    // Not masked to a byte as in `numOf`: an item has no star above its stock, so 300 * 2^16 + 7
    // gives a stock of 300.
    return offer >> stockShift;
}

bool WeiwangManage::sellsItems() const {
    return object().name().contains(u"bags");
}

bool WeiwangManage::getisarmy_attack() const {
    PATCHABLE_R(bool);
    return ArmyGroupManage::isarmy_attack();
}

void WeiwangManage::start() {
    PATCHABLE();
    whenPanelOpens(this, &WeiwangManage::onOpened);
    Veltor::Event::registerOut("onUpgdate_ints", this, "onUpgdate_ints");
}

void WeiwangManage::onOpened() {
    // The offers are listed even while the shop is closed; the toast only says why nothing can be
    // had.
    refresh();
    if (account()->isjingji <= 0 || !getisarmy_attack())
        toast("威望商店需要报名成功，并且是比赛时间内才会开放");
}

void WeiwangManage::onUpgdate_ints(const QString& name, const std::vector<int>& list) {
    PATCHABLE(name, list);
    // A panel that is not current can skip the push, since `onOpened` refreshes it anyway.
    if (isInCurrentPanel(*this) && (name == u"weiwang_jls" || name == u"weiwang_bags"))
        refresh();
}

void WeiwangManage::refresh() {
    ww_txt->setText(base::format("威望:{0}", account()->weiwang));
    if (sellsItems())
        weiwang_bags_RefillCells();
    else
        weiwang_jls_RefillCells();
}

void WeiwangManage::weiwang_jls_RefillCells() {
    PATCHABLE();
    list(account()->weiwang_jls);
}

void WeiwangManage::weiwang_bags_RefillCells() {
    PATCHABLE();
    list(account()->weiwang_bags);
}

void WeiwangManage::list(const std::vector<int>& offers) {
    // Must be stored before the refill, because the cells read their offers from this field while
    // they are being filled.
    weiwang_gifts = offers;
    plane->refill(std::ssize(weiwang_gifts));
}

void WeiwangManage::jinhuo() {
    PATCHABLE();
    const auto& bag = account()->bagitems;
    // A stack that has run down to 0 is passed over, so it counts as having no card.
    const auto cards = std::ranges::find_if(
        bag, [](const Veltor::bagitem& stack) { return stack.index == ItemId::RestockCard && stack.num > 0; });
    // Tested before the period, so a player without a card is offered one even when it could not
    // be used yet.
    if (cards == bag.end())
        offerRestockCard();
    else if (!ArmyGroupManage::isarmy_attack())
        toast("非竞技时段不能使用进货卡");
    else
        requests().use_bag(0, 0, cards->index, cards->index_2, cards->index_3, cards->num, sellsItems() ? 1 : 0);
}

void WeiwangManage::setCurrentUIByName(const QString& value) {
    PATCHABLE(value);
    hub()->setCurrentUIByName(value);
}

} // namespace HX

#include "moc_WeiwangManage.cpp"
