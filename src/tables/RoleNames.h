#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET5_COLUMNS(INT, TEXT) TEXT(2) TEXT(3)
// clang-format on

namespace Excel {

/// A surname and a given name, which have no bond to each other.
class sheet5_RowData {
    Q_GADGET
    TABLE_ROW(sheet5_RowData, SHEET5_COLUMNS)
};

/// The parts from which random role names are drawn.
class sheet5 : public Table<sheet5, sheet5_RowData> {
    Q_OBJECT
    TABLE(sheet5, SHEET5_COLUMNS)

public:
    static const std::vector<QString>& surnames() { return instanse()->col_2s; }
    static const std::vector<QString>& givenNames() { return instanse()->col_3s; }
};

using RoleNames = sheet5;
using RoleNameRow = sheet5_RowData;

} // namespace Excel
