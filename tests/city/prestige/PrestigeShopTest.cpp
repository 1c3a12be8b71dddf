/*
 * Checks the two prestige shops, one for generals and one for items, which share a panel class and
 * a row class. An offer arrives as one packed integer that the row turns into name, price and
 * stock, and buying sends the same integer back with the chosen amount. The picker limits that
 * amount by prestige and by stock. Restocking is tested apart, as it needs a card and works only
 * during the arena's hours.
 */
#include "city/prestige/WeiwangManage.h"
#include "city/prestige/WeiwanggiftItem.h"
#include "items/icons/BagItem.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "support/screens/ScreenTest.h"
#include "tables/Generals.h"
#include "tables/ItemId.h"

namespace test {
namespace {

using standin::Player;

const QString generalShop = "WeiwangManage";
const QString itemShop = "WeiwangManage_bags";

/// Two of general 18 with six stars, at 8000 each; three beast eggs, at 5000 each.
constexpr int generalOffer = 0x06'02'0012;
// The upper half is the amount and the lower half the item: 3 and 0x138, or 196920 in a request. A
// general's offer has the stars in the top byte, then the amount, then the general.
constexpr int itemOffer = 0x0003'0138;

class PrestigeShop : public ScreenTest {
protected:
    static base::Ref<HX::WeiwanggiftItem> row(const QString& shop, int index) {
        return cell<HX::WeiwanggiftItem>(in<HX::WeiwangManage>(shop)->plane, index);
    }
    static base::Ref<HX::NumSelect> picker() { return HX::hub()->numSelect; }

    void waitForSaturday() {
        // Five days after the start time falls within the arena's hours, in which the shop opens
        // without its warning.
        clock.setUnixTime(startTime + 5 * 24 * 3600);
        frames();
    }
};

TEST_F(PrestigeShop, SellsGeneralsAsFarAsThePrestigeGoesEvenOutOfHours) {
    edit([](Player& player) {
        // One point short of two generals at 8000, so the full slider buys just one although two
        // are in stock, and 7999 points remain.
        player.weiwang = 15'999;
        player.isjingji = 1;
        player.weiwang_jls = {generalOffer};
    });
    open(generalShop);
    EXPECT_THAT(toasts(), ElementsAre("威望商店需要报名成功，并且是比赛时间内才会开放"));
    const QString name = "六星 " + Excel::Generals::row(18).name();
    EXPECT_THAT(textsOf(row(generalShop, 0)->object()), ElementsAre(name, "威望8000", "库存", "2/3", "购买"));
    EXPECT_EQ(row(generalShop, 0)->logo_img->sprite(), "seal:将:6");

    tap(row(generalShop, 0)->btn);
    slide(picker()->slider, 1);
    EXPECT_EQ(picker()->title_txt->text(), "购买 " + name + "，需要威望 X 8000");
    tap(picker()->enter_btn);
    EXPECT_THAT(requests(), ElementsAre("consume_weiwang_jls(100794386, 1)"));
    EXPECT_TRUE(shows("威望:7999"));
    EXPECT_EQ(row(generalShop, 0)->num_txt->text(), "1/3");
}

TEST_F(PrestigeShop, SellsTheItemThatWasChosenAsFarAsTheStockGoes) {
    waitForSaturday();
    edit([](Player& player) {
        player.isjingji = 1;
        player.weiwang_bags = {itemOffer};
    });
    open(itemShop);
    EXPECT_THAT(toasts(), IsEmpty());
    const QString name = row(itemShop, 0)->name_txt->text();
    EXPECT_EQ(row(itemShop, 0)->num_txt->text(), "3/10");

    tap(row(itemShop, 0)->btn);
    // The offer changes while the picker is open. The purchase must still be for the three eggs it
    // was opened with, at 3 times 5000.
    edit([](Player& player) { player.weiwang_bags = {0x0001'0001}; });
    slide(picker()->slider, 1);
    EXPECT_EQ(picker()->title_txt->text(), "购买 " + name + "，需要威望 X 15000");
    tap(picker()->enter_btn);
    EXPECT_THAT(requests(), ElementsAre("consume_weiwang_bags(196920, 3)"));
}

TEST_F(PrestigeShop, AnOfferWithoutAPriceCannotBeBought) {
    edit([](Player& player) {
        // The first offer is general 18 with seven stars. The second is 0xFFFF0012 as a negative
        // number: the same general with every upper bit set. Neither has a price.
        player.weiwang_jls = {0x07'02'0012, ~0x00'00'FFED};
        player.weiwang_bags = {0x0001'0001};
    });
    for (const auto& [shop, index] : {std::pair(generalShop, 0), {generalShop, 1}, {itemShop, 0}}) {
        open(shop);
        EXPECT_EQ(row(shop, index)->cost_txt->text(), "暂不出售");
        EXPECT_FALSE(row(shop, index)->btn->isInteractable());
    }
}

TEST_F(PrestigeShop, AnOfferOfAnUnknownItemIsShownAsThatItemBeforeItsRowIsLookedUp) {
    edit([](Player& player) { player.weiwang_bags = {itemOffer}; });
    open(itemShop);
    expectError("row 65535 is out of range");
    // No table has a row 65535, so the lookup fails. The icon already holds the new index by then
    // and does not go on showing the egg.
    edit([](Player& player) { player.weiwang_bags = {0x0001'FFFF}; });
    open(itemShop);
    EXPECT_EQ(row(itemShop, 0)->bagItem->data.index, 0xFFFF);
    EXPECT_FALSE(row(itemShop, 0)->logo_img->isActive());
}

TEST_F(PrestigeShop, RestockingNeedsACardAndTheArenasHours) {
    edit([](Player& player) {
        player.bagitems = {{.index = ItemId::RestockCard, .num = 0}};
        player.huangjin = 499;
    });
    open(itemShop);
    tap("进货");
    tap("确定");
    EXPECT_THAT(toasts(), Contains("需要元宝500"));

    // With exactly 500 the first round buys a card. The next tap finds that card but is refused
    // because of the hour, so the purchase stays the only request.
    edit([](Player& player) { player.huangjin = 500; });
    tap("进货");
    tap("确定");
    tap("进货");
    EXPECT_THAT(toasts(), Contains("非竞技时段不能使用进货卡"));
    EXPECT_THAT(requests(), ElementsAre("fuliManage_huangjin_buy(444, 1)"));

    // This makes two cards with the one bought above, enough to restock the item shop and then the
    // generals' shop.
    edit([](Player& player) { player.addItem(ItemId::RestockCard, 1); });
    waitForSaturday();
    tap("进货");
    tap("武将", engine::findObject(itemShop));
    tap("进货");
    EXPECT_THAT(requests(), ElementsAre("use_bag(0, 0, 444, 0, 0, 2, 1)", "use_bag(0, 0, 444, 0, 0, 1, 0)"));
}

} // namespace
} // namespace test
