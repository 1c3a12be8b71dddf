#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET6_COLUMNS(INT, TEXT) TEXT(2) INT(3) INT(4) INT(5) INT(6) INT(7)
// clang-format on

namespace Excel {

/// One placeholder in the form of a gift code.
class sheet6_RowData {
    Q_GADGET
    TABLE_ROW(sheet6_RowData, SHEET6_COLUMNS)
};

/// The shape of the gift-code table. Real codes stay on the server, which alone checks them.
class sheet6 : public Table<sheet6, sheet6_RowData> {
    Q_OBJECT
    TABLE(sheet6, SHEET6_COLUMNS)
};

} // namespace Excel
