#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET4_COLUMNS(INT, TEXT) INT(2) INT(3) INT(4)
// clang-format on

namespace Excel {

/// One step of the series.
class sheet4_RowData {
    Q_GADGET
    TABLE_ROW(sheet4_RowData, SHEET4_COLUMNS)
};

/// A rising series of 150 steps. Only patches read it.
class sheet4 : public Table<sheet4, sheet4_RowData> {
    Q_OBJECT
    TABLE(sheet4, SHEET4_COLUMNS)
};

} // namespace Excel
