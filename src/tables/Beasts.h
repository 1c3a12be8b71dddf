#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET13_COLUMNS(INT, TEXT) TEXT(2) TEXT(3) TEXT(4)
// clang-format on

namespace Excel {

/// One kind of mythic beast.
class sheet13_RowData {
    Q_GADGET
    TABLE_ROW(sheet13_RowData, SHEET13_COLUMNS)

public:
    int number() const { return col_1; }
    const QString& name() const { return col_2; }
};

/// The kinds of mythic beast, by the type in a beast's record.
class sheet13 : public Table<sheet13, sheet13_RowData> {
    Q_OBJECT
    TABLE(sheet13, SHEET13_COLUMNS)
};

using Beasts = sheet13;
using BeastRow = sheet13_RowData;

} // namespace Excel
