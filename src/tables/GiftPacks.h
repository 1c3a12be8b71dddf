#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET9_COLUMNS(INT, TEXT) TEXT(2) TEXT(3) INT(4) INT(5)
// clang-format on

namespace Excel {

/// One gift pack and the generals that it may hold.
class sheet9_RowData {
    Q_GADGET
    TABLE_ROW(sheet9_RowData, SHEET9_COLUMNS)
};

/// The gift packs of famous generals. Only patches read it.
class sheet9 : public Table<sheet9, sheet9_RowData> {
    Q_OBJECT
    TABLE(sheet9, SHEET9_COLUMNS)
};

} // namespace Excel
