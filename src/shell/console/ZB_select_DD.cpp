/*
 * Fills a dropdown with the items that suit the amount row around it. The row's object name picks
 * the filter, `itemsWhere` runs it over the item table, and `offer` writes captions such as
 * "301:name", whose number `ChongZhiServer::chosenNumber` reads back when crediting.
 */
#include "shell/console/ZB_select_DD.h"

#include "base/Text.h"
#include "shell/console/_Chongzhiitem.h"
#include "tables/ItemId.h"
#include "tables/Items.h"

namespace HX {
namespace {

/// No composed piece: the request cannot carry affixes.
bool isEquipment(int item) {
    // Both tests are needed, since a composed piece can count as general gear too.
    return ItemId::isGeneralGear(item) && !ItemId::ComposedBases.contains(item);
}

bool isConsumable(int item) {
    using namespace ItemId;
    constexpr std::array families{Crafting, SupplyBoxes, LuckyBoxes, GoldBoxes, EventCards};
    constexpr std::array singles{ExperienceBook, StarSoul,    MendingStone, BeastBox,
                                 BeastEgg,       TreasureMap, RestockCard,  Supplies};
    // Single items must match exactly, families by lying within a range.
    return std::ranges::count(singles, item) > 0 ||
           std::ranges::any_of(families, [item](Range family) { return family.contains(item); });
}

std::vector<int> itemsWhere(bool (*isOffered)(int item)) {
    std::vector<int> items;
    for (const Excel::ItemRow& row : Excel::Items::rows()) {
        if (isOffered(row.number()))
            items.push_back(row.number());
    }
    return items;
}

} // namespace

void ZB_select_DD::start() {
    PATCHABLE();
    // The name is that of the scene object, so renaming the row there leaves the dropdown without
    // these options.
    const QString rowName = object().inParents<_Chongzhiitem>()->object().name();
    if (rowName == "装备指定") {
        offer(itemsWhere(isEquipment));
    } else if (rowName == "物品") {
        sheet2_indexs = itemsWhere(isConsumable);
        offer(sheet2_indexs);
    }
}

void ZB_select_DD::offer(const std::vector<int>& items) {
    QStringList options;
    for (const int item : items)
        options << base::format("{0}:{1}", item, Excel::Items::row(item).name());
    dpn->setOptions(options);
    dpn->setValue(1);
}

} // namespace HX

#include "moc_ZB_select_DD.cpp"
