/*
 * Scans the lottery rows in order for an item, so the first match wins if an item is listed twice.
 */
#include "tables/LotteryPrizes.h"

#include "base/Error.h"
#include "base/Text.h"

#include <algorithm>

namespace Excel {

const sheet3_RowData& sheet3::rowOfItem(int item) {
    const auto found = std::ranges::find(rows(), item, &sheet3_RowData::item);
    if (found == rows().end())
        throw base::Error(base::format("item {0} is out of range of the lottery's prizes", item));
    return *found;
}

} // namespace Excel

#include "moc_LotteryPrizes.cpp"
