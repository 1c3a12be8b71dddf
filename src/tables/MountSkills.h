#pragma once

#include "tables/Table.h"

// clang-format off
#define SHEET14_COLUMNS(INT, TEXT) \
    TEXT(2) TEXT(3) INT(4) INT(5) INT(6) INT(7) INT(8) INT(9) INT(10) INT(11) INT(12) INT(13)
// clang-format on

namespace Excel {

/// One skill of a mount.
class sheet14_RowData {
    Q_GADGET
    TABLE_ROW(sheet14_RowData, SHEET14_COLUMNS)

public:
    int number() const { return col_1; }
    const QString& name() const { return col_2; }
    const QString& description() const { return col_3; }
};

/// The skills of mounts, by the numbers that the items list.
class sheet14 : public Table<sheet14, sheet14_RowData> {
    Q_OBJECT
    TABLE(sheet14, SHEET14_COLUMNS)
};

using MountSkills = sheet14;
using MountSkillRow = sheet14_RowData;

} // namespace Excel
