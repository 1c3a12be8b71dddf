#pragma once

#include "tables/GeneralKind.h"
#include "tables/Table.h"
#include "tables/TroopType.h"

// clang-format off
#define SHEET0_COLUMNS(INT, TEXT) \
    TEXT(2) INT(3) INT(4) INT(5) INT(6) INT(7) INT(8) TEXT(9) INT(10) INT(11) INT(12) INT(13) INT(14) INT(15) \
    INT(16) INT(17) INT(18) INT(19) TEXT(20) INT(21) INT(22) TEXT(23) INT(24) TEXT(25) INT(26) TEXT(27) TEXT(28) \
    INT(29) TEXT(30) TEXT(31)
// clang-format on

namespace Excel {

/// What a general gains with one of the first three stars above his base star.
struct StarStage {
    int skill;                 ///< 0 for none
    std::vector<int> generals; ///< the generals named with the skill
};

/// One general as he is recruited.
class sheet0_RowData {
    Q_GADGET
    TABLE_ROW(sheet0_RowData, SHEET0_COLUMNS)

public:
    static constexpr int starStageCount = 3;

    int number() const { return col_1; }
    const QString& name() const { return col_2; }
    TroopType troopType() const { return static_cast<TroopType>(col_3); }
    int force() const { return col_4; }
    int intelligence() const { return col_5; }
    int politics() const { return col_6; }
    int leadership() const { return col_7; }
    int charm() const { return col_8; }
    int baseStar() const { return col_10; }
    /// Whether role creation may offer him.
    bool canBeStarter() const { return col_19 <= 0; }
    GeneralKind kind() const { return static_cast<GeneralKind>(col_21); }
    /// Stage 1, 2 or 3.
    StarStage starStage(int stage) const;
    /// The special event that stage three brings in place of a skill; 0 for none.
    int stageEvent() const { return col_29; }
    /// Ready to show: in indented paragraphs.
    QString biography() const;
    /// Only some generals are sold, and only with five or six stars.
    std::optional<PrestigePrice> prestigePrice(int star) const;
};

/// Every general, by general number.
class sheet0 : public Table<sheet0, sheet0_RowData> {
    Q_OBJECT
    TABLE(sheet0, SHEET0_COLUMNS)
};

using Generals = sheet0;
using GeneralRow = sheet0_RowData;

} // namespace Excel
