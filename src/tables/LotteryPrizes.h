#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET3_COLUMNS(INT, TEXT) INT(2) INT(3) TEXT(4) INT(5) INT(6)
// clang-format on

namespace Excel {

/// One prize of the tribute-point lottery.
class sheet3_RowData {
    Q_GADGET
    TABLE_ROW(sheet3_RowData, SHEET3_COLUMNS)

public:
    int item() const { return col_1; }
    bool isRare() const { return col_2 == 1; }
    /// How often a rare prize can be won.
    int winLimit() const { return col_6; }
};

/// The prizes of the lottery. Unlike other rows, they are found by their item.
class sheet3 : public Table<sheet3, sheet3_RowData> {
    Q_OBJECT
    TABLE(sheet3, SHEET3_COLUMNS)

public:
    /// Throws when the item is no prize.
    static const sheet3_RowData& rowOfItem(int item);
};

using LotteryPrizes = sheet3;
using LotteryPrizeRow = sheet3_RowData;

} // namespace Excel
