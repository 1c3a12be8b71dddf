#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET8_COLUMNS(INT, TEXT) \
    INT(2) TEXT(3) INT(4) INT(5) INT(6) INT(7) INT(8) INT(9) INT(10) INT(11) INT(12) TEXT(13) INT(14) INT(15) \
    INT(16) INT(17)
// clang-format on

namespace Excel {

/// The building whose level an upgrade of a policy requires. Any other number means none.
enum class PolicyBuilding { MainCity = 1, IronWorks, Agriculture };

/// One policy of internal affairs.
class sheet8_RowData {
    Q_GADGET
    TABLE_ROW(sheet8_RowData, SHEET8_COLUMNS)

public:
    int number() const { return col_1; }
    const QString& name() const { return col_3; }
    const QString& description() const { return col_13; }
    /// The price of the upgrade from `level`.
    int moneyCost(int level) const { return col_7 + level * col_8; }
    PolicyBuilding requiredBuilding() const { return static_cast<PolicyBuilding>(col_17); }
};

/// The policies of internal affairs, by policy number.
class sheet8 : public Table<sheet8, sheet8_RowData> {
    Q_OBJECT
    TABLE(sheet8, SHEET8_COLUMNS)
};

using Policies = sheet8;
using PolicyRow = sheet8_RowData;

} // namespace Excel
