#include "shell/console/ZB_select_DD.h"

#include "base/Text.h"
#include "shell/console/_Chongzhiitem.h"
#include "tables/ItemId.h"
#include "tables/Items.h"

namespace HX {
namespace {

constexpr ItemId::Range equipment[] = {{134, 153}, {179, 198}, {315, 378}, {380, 443}, {446, 493}};
constexpr ItemId::Range consumables[] = {{131, 133}, {154, 178}, {253, 261}, {265, 268},
                                         {310, 314}, {379, 379}, {444, 445}};

std::vector<int> itemsIn(std::span<const ItemId::Range> ranges) {
    std::vector<int> items;
    for (const ItemId::Range& range : ranges) {
        for (int item = range.first; item <= range.last; ++item)
            items.push_back(item);
    }
    return items;
}

} // namespace

void ZB_select_DD::start() {
    PATCHABLE();
    const QString rowName = object().inParents<_Chongzhiitem>()->object().name();
    if (rowName == "装备指定") {
        offer(itemsIn(equipment));
    } else if (rowName == "物品") {
        sheet2_indexs = itemsIn(consumables);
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
