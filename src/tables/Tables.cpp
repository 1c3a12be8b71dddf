// The members that TABLE and TABLE_ROW declare, written once and defined for every table.

#include "base/Error.h"
#include "base/Patch.h"
#include "base/Text.h"
#include "tables/Beasts.h"
#include "tables/Buildings.h"
#include "tables/Campaigns.h"
#include "tables/Generals.h"
#include "tables/GiftCodes.h"
#include "tables/GiftPacks.h"
#include "tables/Items.h"
#include "tables/LotteryPrizes.h"
#include "tables/MountSkills.h"
#include "tables/NumberGrid.h"
#include "tables/NumberLists.h"
#include "tables/NumberSeries.h"
#include "tables/Policies.h"
#include "tables/RoleNames.h"
#include "tables/SheetLine.h"
#include "tables/Skills.h"
#include "tables/SpecialEvents.h"
#include "tables/VipLevels.h"

// Each column adds one, so `1 COLUMNS(COUNT, COUNT)` becomes 1 +1 +1 +1 for sheet4: four cells,
// with the leading 1 standing for column 1.
#define COUNT(k) +1
// The comma comes first because column 1 is always written out ahead of the list; sheet5 yields
// col_1 , col_2 , col_3.
#define ARGUMENT(k) , col_##k
// Expects a SheetLine called `line` in scope. INT or TEXT in a table's column list decides which
// reader a cell gets, and a cell under INT that is no number stops the load with an error.
#define READ_INT(k) , line.number(k)
#define READ_TEXT(k) , line.text(k)
// Each case returns, so none falls through to the next.
#define CELL_CASE(k)                                                                                                   \
    case k:                                                                                                            \
        return Cell(col_##k);
// Copies one field of every row into its list, so entry 0 of the list belongs to row 1. It expects
// `Row` to name the row class and `datas` to be full already.
#define FILL_LIST(k) col_##k##s = column(&Row::col_##k);

// Defines a row's members from the same column list that declared them, which keeps the parameters
// of init, the fields and the cases of cell in one order. Both forms of GetValue end in cell. A
// number without a case leaves the switch and throws: a sheet5 row has columns 1 to 3, so asking
// for 4 fails.
#define DEFINE_ROW(Row, COLUMNS)                                                                                       \
    Row Row::init(int col_1 COLUMNS(TABLE_INT_PARAMETER, TABLE_TEXT_PARAMETER)) {                                      \
        PATCHABLE_STATIC_R(Row, col_1 COLUMNS(ARGUMENT, ARGUMENT));                                                    \
        return {col_1 COLUMNS(ARGUMENT, ARGUMENT)};                                                                    \
    }                                                                                                                  \
    Row Row::clone(const Row& item) {                                                                                  \
        PATCHABLE_STATIC_R(Row, item);                                                                                 \
        return item;                                                                                                   \
    }                                                                                                                  \
    Cell Row::cell(int index) const {                                                                                  \
        switch (index) {                                                                                               \
            CELL_CASE(1)                                                                                               \
            COLUMNS(CELL_CASE, CELL_CASE)                                                                              \
        }                                                                                                              \
        throw base::Error(base::format("{0} has no column \"col_{1}\"", staticMetaObject.className(), index));         \
    }                                                                                                                  \
    SCRIPT_CLASS(Row)

// Defines a row class and its table. The first call of instanse runs start, which reads the
// resource named after the class, such as sheet4.tsv, so class and file must be renamed together.
// Rows go through init one by one in file order, which sets their row numbers. The column lists
// are copied from the rows and so must come after them. Clearing the rows first, and assigning the
// lists whole, lets start run again without doubling anything.
#define DEFINE_TABLE(Sheet, COLUMNS)                                                                                   \
    DEFINE_ROW(Sheet##_RowData, COLUMNS)                                                                               \
    const Sheet* Sheet::instanse() {                                                                                   \
        PATCHABLE_STATIC_R(const Sheet*);                                                                              \
        return instanceOnDemand();                                                                                     \
    }                                                                                                                  \
    void Sheet::start() {                                                                                              \
        PATCHABLE();                                                                                                   \
        using Row = Sheet##_RowData;                                                                                   \
        datas.clear();                                                                                                 \
        for (const SheetLine& line : SheetLine::builtIn(#Sheet ".tsv", 1 COLUMNS(COUNT, COUNT)))                       \
            datas.push_back(Row::init(line.number(1) COLUMNS(READ_INT, READ_TEXT)));                                   \
        FILL_LIST(1)                                                                                                   \
        COLUMNS(FILL_LIST, FILL_LIST)                                                                                  \
    }                                                                                                                  \
    SCRIPT_CLASS(Sheet)

namespace Excel {

// Called by Table::row. Being defined here, it spares Table.h the error and formatting headers.
// The number is the one the caller asked for, counted from 1.
void throwNoRow(const char* table, int number) {
    throw base::Error(base::format("row {0} is out of range in {1}", number, table));
}

// Every table class needs its line here, paired with the column list its header declares it with;
// without one, its members stay declared but undefined and their use fails to link.
DEFINE_TABLE(sheet0, SHEET0_COLUMNS)
DEFINE_TABLE(sheet1, SHEET1_COLUMNS)
DEFINE_TABLE(sheet2, SHEET2_COLUMNS)
DEFINE_TABLE(sheet3, SHEET3_COLUMNS)
DEFINE_TABLE(sheet4, SHEET4_COLUMNS)
DEFINE_TABLE(sheet5, SHEET5_COLUMNS)
DEFINE_TABLE(sheet6, SHEET6_COLUMNS)
DEFINE_TABLE(sheet7, SHEET7_COLUMNS)
DEFINE_TABLE(sheet8, SHEET8_COLUMNS)
DEFINE_TABLE(sheet9, SHEET9_COLUMNS)
DEFINE_TABLE(sheet10, SHEET10_COLUMNS)
DEFINE_TABLE(sheet11, SHEET11_COLUMNS)
DEFINE_TABLE(sheet12, SHEET12_COLUMNS)
DEFINE_TABLE(sheet13, SHEET13_COLUMNS)
DEFINE_TABLE(sheet14, SHEET14_COLUMNS)
DEFINE_TABLE(sheet15, SHEET15_COLUMNS)
DEFINE_TABLE(sheet16, SHEET16_COLUMNS)

} // namespace Excel
