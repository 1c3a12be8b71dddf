#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET16_COLUMNS(INT, TEXT) INT(2) INT(3) INT(4) TEXT(5) INT(6) TEXT(7) INT(8) TEXT(9)
// clang-format on

namespace Excel {

/// One step with its lists, or a row of padding.
class sheet16_RowData {
    Q_GADGET
    TABLE_ROW(sheet16_RowData, SHEET16_COLUMNS)
};

/// Ten steps of numbers and item lists, padded to 25 rows. Only patches read it.
class sheet16 : public Table<sheet16, sheet16_RowData> {
    Q_OBJECT
    TABLE(sheet16, SHEET16_COLUMNS)
};

} // namespace Excel
