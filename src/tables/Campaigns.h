#pragma once

#include "base/Error.h"
#include "tables/Table.h"

// clang-format off
#define SHEET1_COLUMNS(INT, TEXT) \
    TEXT(2) INT(3) TEXT(4) TEXT(5) TEXT(6) TEXT(7) TEXT(8) TEXT(9) TEXT(10) INT(11) INT(12) TEXT(13) TEXT(14) \
    INT(15) TEXT(16) INT(17) TEXT(18) INT(19) TEXT(20) INT(21) TEXT(22) TEXT(23)
// clang-format on

namespace Excel {

/// One campaign and the generals who hold it.
class sheet1_RowData {
    Q_GADGET
    TABLE_ROW(sheet1_RowData, SHEET1_COLUMNS)

public:
    int number() const { return col_1; }
    const QString& name() const { return col_2; }
    std::vector<int> generals() const { return numbersOf(col_4); }
    int boss() const { return base::at(generals(), 0); }
};

/// The normal campaigns in their order of progress, then the elite ones.
class sheet1 : public Table<sheet1, sheet1_RowData> {
    Q_OBJECT
    TABLE(sheet1, SHEET1_COLUMNS)

public:
    static constexpr int eliteCount = 7;
    static int normalCount() { return rowCount() - eliteCount; }
};

using Campaigns = sheet1;
using CampaignRow = sheet1_RowData;

} // namespace Excel
