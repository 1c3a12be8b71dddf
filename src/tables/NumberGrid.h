#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET15_COLUMNS(INT, TEXT) \
    INT(2) INT(3) INT(4) INT(5) INT(6) INT(7) INT(8) INT(9) INT(10) INT(11) INT(12) INT(13) INT(14) INT(15) INT(16)
// clang-format on

namespace Excel {

/// One row of the grid.
class sheet15_RowData {
    Q_GADGET
    TABLE_ROW(sheet15_RowData, SHEET15_COLUMNS)
};

/// A grid of falling amounts, 15 by 15. Only patches read it.
class sheet15 : public Table<sheet15, sheet15_RowData> {
    Q_OBJECT
    TABLE(sheet15, SHEET15_COLUMNS)
};

} // namespace Excel
