/*
 * Sells goods for the player's currencies and keeps the stock of the two prestige shops. Each
 * prestige offer is a single int that the client sends back when it buys, so the stocking
 * functions pack it and the selling functions unpack it with the same shifts. Both kinds of sale
 * end in sell, which lowers the stock and takes the prestige. A restock card fills one shop anew.
 */
#include "standin/Feature.h"
#include "tables/Generals.h"
#include "tables/Items.h"

/// The welfare panel's items and exchanges, and the prestige shops.
namespace standin {
namespace {

// A prestige offer is its general or item, with the stock and a general's star above it.
constexpr int subjectMask = 0xFFFF;
// Star 5, stock 2 and general 300 make 5 << 24 | 2 << 16 | 300. The stock has eight bits below the
// star, so a general's limit must stay under 256.
constexpr int stockShift = 16;
constexpr int starShift = 24;
constexpr size_t offersPerShop = 8;

void buyItem(Player& player, int item, int count) {
    static const std::map<int, int> prices{
        {ItemId::ExperienceBook, 50}, {ItemId::StarSoul, 300}, {ItemId::MendingStone, 100}, {ItemId::RestockCard, 500}};
    // at() throws for an item without a price, before anything is taken or given.
    player.huangjin -= prices.at(item) * count;
    player.addItem(item, count);
    player.show("购买成功");
}

void buySupplies(Player& player, int item, int count) {
    player.baiyi -= 200 * count;
    player.jinqian -= 10'000'000 * count;
    player.tiekuang -= 2'000'000 * count;
    player.liangshi -= 2'000'000 * count;
    player.addItem(item, count);
    player.show("兑换成功");
}

void exchangeMerit(Player& player, int amount, int currency) {
    const bool isSilver = currency == 1;
    // `amount` is what the player receives: 20 silver cost 100 merit, 20 gold cost 300.
    player.gongxun -= amount * (isSilver ? 5 : 15);
    (isSilver ? player.baiyi : player.huangjin) += amount;
    player.show("兑换成功");
}

void stockGenerals(Player& player) {
    // Restocking calls this again, so the old offers must go first.
    player.weiwang_jls.clear();
    for (const Excel::GeneralRow& row : Excel::Generals::rows()) {
        // Even numbers are offered with 5 stars, odd ones with 6. The price depends on the star,
        // so a general without one for his star is passed over.
        const int star = 5 + row.number() % 2;
        if (const auto price = row.prestigePrice(star); price && player.weiwang_jls.size() < offersPerShop)
            player.weiwang_jls.push_back(star << starShift | price->limit << stockShift | row.number());
    }
}

void stockItems(Player& player) {
    player.weiwang_bags.clear();
    for (const Excel::ItemRow& row : Excel::Items::rows()) {
        // The table is read from its start each time, so a restock brings back the same items with
        // full stock.
        if (const auto price = row.prestigePrice(); price && player.weiwang_bags.size() < offersPerShop)
            player.weiwang_bags.push_back(price->limit << stockShift | row.number());
    }
}

void sell(Player& player, std::vector<int>& shop, int offer, int count, std::optional<Excel::PrestigePrice> price) {
    // Finds the entry by its whole value, stock included. Subtracting in the stock's bits leaves
    // the number and star alone: a stock of 3 less 2 becomes 1. `count` must not exceed the stock,
    // or the subtraction borrows from the star.
    std::ranges::replace(shop, offer, offer - (count << stockShift));
    player.weiwang -= price.value().prestige * count;
    player.show("购买成功");
}

void sellGeneral(Player& player, int offer, int count) {
    const Excel::GeneralRow& row = Excel::Generals::row(offer & subjectMask);
    player.addGeneral(row.number());
    // The shift leaves only the star, which selects the same price that stockGenerals used.
    sell(player, player.weiwang_jls, offer, count, row.prestigePrice(offer >> starShift));
}

void sellItem(Player& player, int offer, int count) {
    const Excel::ItemRow& row = Excel::Items::row(offer & subjectMask);
    player.addItem(row.number(), count);
    sell(player, player.weiwang_bags, offer, count, row.prestigePrice());
}

void restock(Player& player, int /*general*/, int /*star*/, int item, int, int, int /*owned*/, int isItemShop) {
    // Other items arrive through this hook too, and are left alone without a message.
    if (item != ItemId::RestockCard)
        return;
    player.addItem(item, -1);
    (isItemShop ? stockItems : stockGenerals)(player);
    player.show("进货成功");
}

const Feature shops([](Hooks& on) {
    on.fuliManage_huangjin_buy(buyItem);
    on.fuliManage_all_buy(buySupplies);
    on.gxBuyOf(exchangeMerit);

    on.veteran(stockGenerals);
    on.veteran(stockItems);
    on.consume_weiwang_jls(sellGeneral);
    on.consume_weiwang_bags(sellItem);
    on.use_bag(restock);
});

} // namespace
} // namespace standin
