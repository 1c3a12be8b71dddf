/*
 * Draws one offer in a list cell that is reused for others, and sells it. `ScrollCellIndex`
 * fetches the offer from the shop above it in the scene and draws it as an item or a general. Both
 * ways end in `showTerms`, which sets the stock, the price and the button. A click asks for a
 * count, bounded by prestige and stock, and passes it to the purchase, which sends the packed
 * offer back unchanged.
 */
#include "city/prestige/WeiwanggiftItem.h"

#include "army/troops/BuduiItem.h"
#include "base/Numbers.h"
#include "city/prestige/WeiwangManage.h"
#include "items/bag/BagManage.h"
#include "items/icons/BagItem.h"
#include "shell/Screen.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/Util.h"
#include "shell/startup/PlatformSet.h"
#include "ui/Sprites.h"

namespace HX {
namespace {

constexpr int lowestStarSold = 5;
constexpr int highestNumeral = 10;

// A star outside the range of the numerals is written in digits.
QString numeralOf(int star) {
    return base::isWithin(star, 0, highestNumeral) ? RW::Util::numToChinese(star) : base::toText(star);
}

} // namespace

base::Ref<WeiwangManage> WeiwanggiftItem::shop() const {
    return object().inParents<WeiwangManage>();
}

void WeiwanggiftItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    // Should the offer name no row of the tables, the button must not go on selling this cell's last one.
    btn->setInteractable(false);
    if (shop()->sellsItems())
        init_bag(idx);
    else
        showGeneral(base::at(shop()->weiwang_gifts, idx));
}

void WeiwanggiftItem::showGeneral(int offer) {
    const int star = WeiwangManage::starOf(offer);
    // Both branches set the two pictures, since the cell may have shown the other kind of offer
    // before.
    logo_img->show();
    bagItem->object().hide();
    const Excel::GeneralRow& general = BuduiItem::rowDataOf(WeiwangManage::jlindexOf(offer));
    const QStringList& portraits = RW::PlatformSet::platformSet->Weiwanggifts;
    // The portraits begin at star 5: star 5 takes entry 0 and star 7 entry 2. Where the list has
    // no entry, as for star 4 at -1, `value` falls back to the general's seal.
    logo_img->setSprite(portraits.value(star - lowestStarSold, ui::sealSprite(general.name(), star)));
    name_txt->setText(base::format("{0}星 {1}", numeralOf(star), general.name()));
    showTerms(WeiwangManage::numOf(offer), general.prestigePrice(star),
              [offer](int count) { requests().consume_weiwang_jls(offer, count); });
}

void WeiwanggiftItem::init_bag(int idx) {
    PATCHABLE(idx);
    const int offer = base::at(shop()->weiwang_gifts, idx);
    logo_img->hide();
    bagItem->object().show();
    bagItem->init(BagItem::createOf(WeiwangManage::bagindexOf(offer)));
    const Excel::ItemRow& item = BagManage::rowDataOf(WeiwangManage::bagindexOf(offer));
    name_txt->setText(item.name());
    showTerms(WeiwangManage::bagnum(offer), item.prestigePrice(),
              [offer](int count) { requests().consume_weiwang_bags(offer, count); });
}

void WeiwanggiftItem::showTerms(int stock, std::optional<Excel::PrestigePrice> price, Purchase purchase) {
    // Turns the button back on after `ScrollCellIndex` switched it off, but only once the row was
    // found and has a price.
    btn->setInteractable(price.has_value());
    if (!price) {
        num_txt->setNumber(stock);
        cost_txt->setText("暂不出售");
        return;
    }
    num_txt->setText(base::format("{0}/{1}", stock, price->limit));
    cost_txt->setText(base::format("威望{0}", price->prestige));
    // Set, not added, so that a refilled cell sells only its present offer. The terms are captured
    // by value and stay those that were on show.
    btn->onClick.set(this, [=, this] { askHowMany(stock, price->prestige, purchase); });
}

void WeiwanggiftItem::askHowMany(int stock, int price, Purchase purchase) {
    // A price of 0 must not be divided by, and then allows no purchase. With 1000 prestige, a
    // price of 300 and a stock of 2, 3 are affordable and the picker stops at 2.
    const int affordable = price > 0 ? account()->weiwang / price : 0;
    // The name is copied: a push may give this cell another offer while the picker is open.
    const auto writeTitle = [name = name_txt->text(), price](NumSelect* picker, int count) {
        picker->title_txt->setText(base::format("购买 {0}，需要威望 X {1}", name, count * price));
    };
    // The lower bound of 0 keeps a negative stock or balance from reaching the picker.
    hub()->numSelect->numOf([purchase](int count, QObject*) { purchase(count); }, this,
                            std::max(0, std::min(affordable, stock)), writeTitle);
}

} // namespace HX

#include "moc_WeiwanggiftItem.cpp"
