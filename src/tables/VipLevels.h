#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET11_COLUMNS(INT, TEXT) INT(2) INT(3)
// clang-format on

namespace Excel {

/// One VIP level.
class sheet11_RowData {
    Q_GADGET
    TABLE_ROW(sheet11_RowData, SHEET11_COLUMNS)

public:
    int level() const { return col_2; }
    /// The VIP gold, summed over all time, at which the level is reached.
    int requiredGold() const { return col_3; }
};

/// The VIP levels, rising.
class sheet11 : public Table<sheet11, sheet11_RowData> {
    Q_OBJECT
    TABLE(sheet11, SHEET11_COLUMNS)
};

using VipLevels = sheet11;
using VipLevelRow = sheet11_RowData;

} // namespace Excel
