/*
 * Carries out what a player does with items: using, summoning, refining, crafting, decomposing,
 * and putting gear on or off. Most requests remove the item with a negative count through
 * `addItem` and then add what it turns into, as the item tables tell. Both gear requests meet in
 * `wear`, which swaps a piece in the slot that `slotFor` finds. Buying a row of cells works alike
 * for the bag and the gear store.
 */
#include "tables/Items.h"
#include "standin/Feature.h"
#include "tables/Generals.h"

namespace standin {
namespace {

using Excel::Items;
using Veltor::bd;

constexpr int cellsPerRow = 6;
constexpr int freeCells = 60;
constexpr int rowPrice = 1000;
constexpr int luckPerPiece = 500;
constexpr int resourcesPerBox = 10'000;
constexpr int fullSkillLevel = 100;

/// The last general of seven stars can take star souls for either of his upgrades.
void ripenGeneral(Player& player) {
    const auto general = std::ranges::find(player.bds.rbegin(), player.bds.rend(), 7, &bd::maxStar);
    for (Veltor::st* skill : {&general->st5, &general->st6}) {
        skill->num = 6;
        skill->level = fullSkillLevel;
    }
}

void buyRow(Player& player, int& cells) {
    // Each row costs 1000 more than the last. At 60 cells the price is 1000, at 72 cells (12 / 6 +
    // 1) * 1000 = 3000. It depends on the old count, so the cells are added afterwards.
    player.huangjin -= ((cells - freeCells) / cellsPerRow + 1) * rowPrice;
    cells += cellsPerRow;
}

void useItems(Player& player, int general, int /*star*/, int item, int affix1, int affix2, int /*owned*/, int count) {
    // For a restock card `count` names the shop, which answers.
    if (item == ItemId::RestockCard)
        return;
    player.addItem(item, -count, affix1, affix2);
    // A mending stone is answered with its own event and skips the general message. The sums are
    // only passed on; `neizheng` and `junshi` are not assigned here.
    if (item == ItemId::MendingStone)
        return player.onRefeshNZJS(player.neizheng + count, player.junshi + count - 2, count);
    // With a general chosen, each item adds one point of experience to him. Without one, each
    // gives 10,000 `jinqian`.
    if (general > 0)
        player.general(general).exp += count;
    else
        player.jinqian += count * resourcesPerBox;
    player.show("使用成功");
}

/// Shards of a star bring the first generals of that star.
void summon(Player& player, int shard, int /*affix1*/, int /*affix2*/, int count) {
    // The first kind of shard stands for star 3, the next for star 4. A general costs ten shards
    // per star, so two of star 4 cost 80.
    const int star = 3 + ItemId::Shards.offsetOf(shard);
    player.addItem(shard, -count * star * 10);
    const auto hasStar = [star](const Excel::GeneralRow& row) { return row.baseStar() == star; };
    // The views walk the table in order and stop after `count` matches, so the same request brings
    // the same generals every time.
    for (const auto& row : Excel::Generals::rows() | std::views::filter(hasStar) | std::views::take(count))
        player.addGeneral(row.number());
    player.show("召唤成功");
}

void refine(Player& player, int item, int /*affix1*/, int /*affix2*/, int count) {
    // An item without a refining rule makes `value` throw here, before anything has been taken.
    const Excel::Refining rule = Items::row(item).refining().value();
    player.addItem(item, -count);
    // Whole division: if a rule asks for 5, a count of 10 gives 2 results.
    player.addItem(rule.result, count / rule.count);
    player.show("精炼成功");
}

void craft(Player& player, int recipe, int /*affix1*/, int /*affix2*/, int count) {
    // Every input is taken once per piece made. Of the recipe's results only the first is given.
    for (const Excel::ItemCount input : Items::row(recipe).craftInputs())
        player.addItem(input.item, -count * input.count);
    player.addItem(Items::row(recipe).craftResults().at(0), count);
    player.show("合成成功");
}

void decompose(Player& player, int item, int affix1, int affix2, int count) {
    player.addItem(item, -count, affix1, affix2);
    // An item that the table gives no decomposition for adds to `onlinePoint` instead.
    if (const auto yield = Items::row(item).decomposition())
        player.addItem(yield->item, count * yield->count);
    else
        player.onlinePoint += luckPerPiece;
    player.show("分解成功");
}

Veltor::zb& slotFor(Player& player, int general, int item) {
    // The order must follow the values of the item's slot type, which serve as the index. A type
    // beyond these four makes `at` throw.
    constexpr std::array gearSlots{&bd::jlw, &bd::jls, &bd::jlbw, &bd::jlzq};
    return player.general(general).*gearSlots.at(qToUnderlying(Items::row(item).slot()));
}

/// What the general wore before goes back to the warehouse.
void wear(Player& player, int general, int item, const Veltor::zb& piece) {
    // An index of 0 means that the slot was bare, so nothing goes back. The old piece returns with
    // both its affixes.
    const Veltor::zb old = std::exchange(slotFor(player, general, item), piece);
    if (old.index > 0)
        player.addItem(old.index, 1, old.index_2, old.index_3);
    player.pushGeneral(general);
}

void putOn(Player& player, int item, int affix1, int affix2, int general) {
    player.addItem(item, -1, affix1, affix2);
    wear(player, general, item, {.index = item, .index_2 = affix1, .index_3 = affix2});
}

void takeOff(Player& player, int item, int /*affix1*/, int /*affix2*/, int general) {
    // Putting on an empty piece takes the old one off, so `wear` does all the work. `item` serves
    // only to find the slot.
    wear(player, general, item, {});
}

const Feature items([](Hooks& on) {
    on.veteran(ripenGeneral);
    on.bag_unlockposition([](Player& player) {
        buyRow(player, player.numofbag);
        player.push(player.bagitems);
    });
    on.zb_unlockposition([](Player& player) {
        buyRow(player, player.numofzb);
        player.push(player.zbitems);
    });
    on.use_bag(useItems);
    on.zhuanhua_bag(summon);
    on.jinglian_bag(refine);
    on.zhuanhua_zb(craft);
    on.fenjie_zb(decompose);
    on.setUpZB(putOn);
    on.setDownZB(takeOff);
});

} // namespace
} // namespace standin
