#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET10_COLUMNS(INT, TEXT) \
    TEXT(2) INT(3) TEXT(4) INT(5) INT(6) INT(7) INT(8) INT(9) INT(10) INT(11) INT(12) INT(13) INT(14)
// clang-format on

namespace Excel {

/// One building of the construction queue.
class sheet10_RowData {
    Q_GADGET
    TABLE_ROW(sheet10_RowData, SHEET10_COLUMNS)

public:
    int number() const { return col_1; }
    const QString& name() const { return col_2; }
    const QString& description() const { return col_4; }
    /// The prices of the upgrade from `level`.
    int moneyCost(int level) const { return col_6 + level * col_7; }
    int ironCost(int level) const { return col_8 + level * col_9; }
};

/// The buildings, by building number.
class sheet10 : public Table<sheet10, sheet10_RowData> {
    Q_OBJECT
    TABLE(sheet10, SHEET10_COLUMNS)
};

using Buildings = sheet10;
using BuildingRow = sheet10_RowData;

} // namespace Excel
