#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET12_COLUMNS(INT, TEXT) \
    TEXT(2) INT(3) TEXT(4) TEXT(5) INT(6) TEXT(7) TEXT(8) INT(9) INT(10) TEXT(11) INT(12) TEXT(13) INT(14) TEXT(15) \
    TEXT(16) INT(17) TEXT(18) TEXT(19)
// clang-format on

namespace Excel {

/// One special event.
class sheet12_RowData {
    Q_GADGET
    TABLE_ROW(sheet12_RowData, SHEET12_COLUMNS)

public:
    int number() const { return col_1; }
    const QString& name() const { return col_2; }
    const QString& description() const { return col_4; }
    /// Whether the player has to fight for its reward.
    bool isChallenge() const { return !col_11.isEmpty(); }
    /// Whether it has something to sell.
    bool isOffer() const { return !col_19.isEmpty(); }
};

/// The special events, by event number.
class sheet12 : public Table<sheet12, sheet12_RowData> {
    Q_OBJECT
    TABLE(sheet12, SHEET12_COLUMNS)
};

using SpecialEvents = sheet12;
using SpecialEventRow = sheet12_RowData;

} // namespace Excel
