// The filters and orders of the generals list.

#include "army/generals/Jiangku_buduiItem.h"
#include "army/generals/Ku_bings.h"
#include "army/troops/BuduiItem.h"
#include "shell/Screen.h"

#include <list>

namespace HX {
namespace {

using Veltor::bd;

// handle_default asks this slot whether a script has replaced default_sort, and default_sort
// itself runs through the same slot. With two separate slots, handle_default could miss the script
// and keep the built-in order.
base::patch::Slot defaultSortSlot("HX::Ku_bings::default_sort");

/// The highest key first, and among equals the highest number. Some keys are costly, so each is reckoned once.
void sortBy(std::vector<bd>& generals, const std::function<int(const bd&)>& keyOf) {
    // The pair orders by key and then by number, both descending: keys 5, 7, 5 for generals 1, 2,
    // 3 give the order 2, 3, 1. A multimap also keeps records whose key and number are both equal,
    // which a map would drop.
    std::multimap<std::pair<int, int>, const bd*, std::greater<>> ranking;
    for (const bd& general : generals)
        ranking.emplace(std::pair(keyOf(general), general.index), &general);
    // The ranking holds pointers into generals, so the records are copied out before that vector
    // is replaced.
    std::vector<bd> sorted;
    sorted.reserve(generals.size());
    for (const auto& [key, general] : ranking)
        sorted.push_back(*general);
    generals = std::move(sorted);
}

/// Attack, defence and troops together, with a fifth more for a civil general.
int strengthOf(const bd& general) {
    constexpr float civilWeight = 1.2F;
    // Kinds that come before Martial in the enum get the weight: a sum of 6800 then counts as
    // 8160.
    const float weight = BuduiItem::rowDataOf(general.index).kind() < GeneralKind::Martial ? civilWeight : 1;
    return base::truncate(weight *
                          static_cast<float>(general.attack_total + general.defend_total + general.bing_total));
}

int bonusOf(const bd& general, Jiangku_buduiItem::Pro pro) {
    return Jiangku_buduiItem::prosOfGearAndSkills(general).at(pro);
}

} // namespace

void Ku_bings::handle_bing_btn(int value) {
    PATCHABLE(value);
    // This erases from jldatas itself, so a second filter narrows what the first one left. The
    // order of the rest is kept.
    std::erase_if(jldatas, [&](const bd& general) { return BuduiItem::bingzhongOf(general.index) != value; });
}

void Ku_bings::handle_star3_btn() {
    PATCHABLE();
    keepBaseStar(3);
}

void Ku_bings::handle_star4_btn() {
    PATCHABLE();
    keepBaseStar(4);
}

void Ku_bings::handle_star5_btn() {
    PATCHABLE();
    keepBaseStar(5);
}

void Ku_bings::keepBaseStar(int star) {
    // The filter goes by the base star in the table, while the order that follows goes by the
    // maxStar of the record.
    std::erase_if(jldatas, [&](const bd& general) { return BuduiItem::rowDataOf(general.index).baseStar() != star; });
    handle_star_btn();
}

void Ku_bings::handle_star_btn() {
    PATCHABLE();
    sortBy(jldatas, &bd::maxStar);
}

void Ku_bings::handle_attck_btn() {
    PATCHABLE();
    sortBy(jldatas, &bd::attack_total);
}

void Ku_bings::handle_defend_btn() {
    PATCHABLE();
    sortBy(jldatas, &bd::defend);
}

void Ku_bings::handle_bing_btn() {
    PATCHABLE();
    sortBy(jldatas, &bd::bing_total);
}

void Ku_bings::handle_level_btn() {
    PATCHABLE();
    sortBy(jldatas, &bd::level);
}

void Ku_bings::handle_totalStar_btn() {
    PATCHABLE();
    sortBy(jldatas, Jiangku_buduiItem::totalStar);
}

void Ku_bings::handle_zheng_btn() {
    PATCHABLE();
    sortBy(jldatas, [](const bd& general) {
        return BuduiItem::rowDataOf(general.index).politics() + bonusOf(general, Jiangku_buduiItem::Politics);
    });
}

void Ku_bings::handle_meili_btn() {
    PATCHABLE();
    sortBy(jldatas, [](const bd& general) {
        return BuduiItem::rowDataOf(general.index).charm() + bonusOf(general, Jiangku_buduiItem::Charm);
    });
}

void Ku_bings::handle_zhandouli() {
    PATCHABLE();
    sortBy(jldatas, [](const bd& general) { return account()->zhandouliOf(general.index); });
}

void Ku_bings::handle_default() {
    PATCHABLE();
    // Without a script, strengthOf runs once for each general instead of twice for each
    // comparison.
    if (!defaultSortSlot.isPatched())
        return sortBy(jldatas, strengthOf);
    // A script's comparison may contradict itself, which only a list's sort survives.
    std::list<bd> generals(jldatas.begin(), jldatas.end());
    generals.sort([this](const bd& first, const bd& second) { return default_sort(first, second) < 0; });
    jldatas.assign(generals.begin(), generals.end());
}

int Ku_bings::default_sort(const bd& item1, const bd& item2) {
    PATCHABLE_AT(defaultSortSlot, int, this, item1, item2);
    const int first = strengthOf(item1);
    const int second = strengthOf(item2);
    // A negative result puts item1 first: strengths 500 and 300 give 0 - 1 = -1. Equals give 0,
    // and the list's stable sort then leaves them in their former order.
    return (first < second) - (first > second);
}

} // namespace HX
