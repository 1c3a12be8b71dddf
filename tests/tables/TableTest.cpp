/*
 * Checks what the tables have in common: their size and columns as a script sees them, lookups by
 * row and column, filling through patches, and the parsing of the text they come from. Scripts
 * reach a table by class name through the meta-object, so the parameterised test does the same and
 * compares each row's fields with the table's column lists. The tests that fill tables use a local
 * table or a new process, because the shared instance is built once and would carry changes into
 * other tests. The last tests cover the parser and the splitting of list cells, which need no
 * table.
 */
#include "base/Patch.h"
#include "support/LogGuard.h"
#include "tables/Beasts.h"
#include "tables/Generals.h"
#include "tables/SheetLine.h"
#include "tables/VipLevels.h"

#include <QScopeGuard>
#include <gmock/gmock.h>

using namespace Excel;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// Calls a method as a script does: by name, through the meta-object.
QVariant call(const QString& className, void* object, const char* method, const QVariantList& arguments = {}) {
    // The class is looked up by its full name, namespace included. An unknown name throws here,
    // before the null pointer is used. Where several methods share the name, the first one found
    // is called. A static method such as instanse takes a null object.
    const QMetaObject* type = base::findClass(className);
    if (!type)
        throw base::Error("no class " + className);
    return base::invoke(object, base::findMethods(*type, method).at(0), arguments);
}

// The expected size of one sheet. The two column counts must add up to the properties of its row
// type: sheet 0 has 22 + 9 = 31, so column 31 is its last.
struct Shape {
    int sheet;
    int rows;
    int numberColumns;
    int textColumns;
};

class EveryTable : public testing::TestWithParam<Shape> {};

INSTANTIATE_TEST_SUITE_P(Sheets, EveryTable,
                         testing::ValuesIn(std::vector<Shape>{{0, 339, 22, 9},
                                                              {1, 28, 8, 15},
                                                              {2, 493, 26, 26},
                                                              {3, 36, 5, 1},
                                                              {4, 150, 4, 0},
                                                              {5, 40, 1, 2},
                                                              {6, 16, 6, 1},
                                                              {7, 234, 52, 5},
                                                              {8, 6, 15, 2},
                                                              {9, 2, 3, 2},
                                                              {10, 5, 12, 2},
                                                              {11, 13, 3, 0},
                                                              {12, 10, 8, 11},
                                                              {13, 5, 1, 3},
                                                              {14, 10, 11, 2},
                                                              {15, 15, 16, 0},
                                                              {16, 25, 6, 3}}),
                         [](const auto& test) { return "sheet" + std::to_string(test.param.sheet); });

TEST_P(EveryTable, LoadsAndShowsScriptsItsRowsAndColumns) {
    const Shape shape = GetParam();
    const QString name = "Excel::sheet" + QString::number(shape.sheet);
    // Asking twice must give the same object, since a table is shared by everyone who reads it.
    const auto* table = call(name, nullptr, "instanse").value<QObject*>();
    ASSERT_TRUE(table);
    EXPECT_EQ(call(name, nullptr, "instanse").value<QObject*>(), table);

    // The row count is asserted before rows[0] is used, because the row type is taken from that
    // first row.
    QVariantList rows = table->property("datas").value<QVariantList>();
    ASSERT_EQ(rows.size(), shape.rows);
    const QMetaObject* rowType = rows[0].metaType().metaObject();
    ASSERT_EQ(rowType->propertyCount(), shape.numberColumns + shape.textColumns);

    int textColumns = 0;
    // Columns count from 1. Column 5 is the field col_5 on a row and the list col_5s on the table,
    // and the two must agree cell by cell. The property is found by name, so the test doesn't
    // depend on the order of declaration.
    for (int column = 1; column <= rowType->propertyCount(); ++column) {
        const QByteArray field = "col_" + QByteArray::number(column);
        const QMetaProperty property = rowType->property(rowType->indexOfProperty(field));
        textColumns += property.typeId() == QMetaType::QString;
        const auto cells = table->property(field + 's').value<QVariantList>();
        ASSERT_EQ(cells.size(), shape.rows);
        for (int i = 0; i < shape.rows; ++i)
            ASSERT_EQ(property.readOnGadget(rows[i].constData()), cells[i]) << field.data() << ", row " << i + 1;
        // The same cell once more, now through GetValue called by name, which must pick the right
        // kind of value for both number and text columns.
        EXPECT_EQ(call(rowType->className(), rows[0].data(), "GetValue", {column}), cells[0]);
    }
    EXPECT_EQ(textColumns, shape.textColumns);

    // Filled once, a table stays as it is, whatever a script asks.
    auto* writable = const_cast<QObject*>(table);
    // Starting at propertyOffset leaves out what the table inherits, such as QObject's writable
    // objectName. Each property is offered its own present value, so even if a write did succeed
    // the shared table would keep its contents.
    for (int i = table->metaObject()->propertyOffset(); i < table->metaObject()->propertyCount(); ++i) {
        const QMetaProperty property = table->metaObject()->property(i);
        EXPECT_FALSE(property.write(writable, property.read(table))) << property.name();
    }

    // In most sheets col_1 repeats the row number. Sheet 3 isn't checked for this, and in sheet 16
    // only the first 10 rows are: its row 25, for instance, holds 264 there.
    const int numberedRows = shape.sheet == 3 ? 0 : shape.sheet == 16 ? 10 : shape.rows;
    const auto keys = table->property("col_1s").value<std::vector<int>>();
    for (int i = 0; i < numberedRows; ++i)
        ASSERT_EQ(keys[i], i + 1);
}

TEST(Table, RowsCountFromOneAndABadNumberThrows) {
    // A copy, compared at the end to show that failed lookups leave the rows as they were.
    const std::vector<GeneralRow> before = Generals::rows();
    EXPECT_EQ(Generals::row(1).name(), "司马懿");
    EXPECT_EQ(Generals::row(339).name(), "王元姬");
    // Both neighbours of the valid range 1 to 339, and the extremes of int. INT_MIN matters
    // because subtracting 1 from it to get an index would overflow.
    for (const int number : {0, -1, 340, INT_MIN, INT_MAX})
        EXPECT_THROW(Generals::row(number), base::Error) << number;
    EXPECT_TRUE(Generals::rows() == before);
}

TEST(Table, GetValueChecksTheColumnAndItsKind) {
    const GeneralRow& row = Generals::row(3);
    const GeneralRow before = GeneralRow::clone(row);
    // Column 1 is a number and column 31 is text. Columns 0 and 32 lie outside the range, while 2
    // and 3 exist but hold the other kind; all four throw, as no conversion is made between the
    // kinds.
    EXPECT_EQ(row.GetValue<int>(1), 3);
    EXPECT_EQ(row.GetValue<QString>(31), "12000,3");
    EXPECT_THROW(row.GetValue<int>(0), base::Error);
    EXPECT_THROW(row.GetValue<QString>(32), base::Error);
    EXPECT_THROW(row.GetValue<int>(2), base::Error);
    EXPECT_THROW(row.GetValue<QString>(3), base::Error);
    EXPECT_TRUE(row == before);
}

TEST(Table, APatchCanMakeTheRows) {
    // Patches are global, so they must go even if the test throws; otherwise later tests would
    // build their rows with this one.
    const auto restore = qScopeGuard(base::patch::removeAll);
    // The patch gets the row's cells counted from 0, so cells[2] is col_3. It returns the fields
    // by name.
    base::patch::install("Excel::sheet11_RowData::init", [](const QVariantList& cells) {
        return QVariantMap{{"col_1", cells[0]}, {"col_3", cells[2].toInt() * 2}};
    });
    // A table of its own, so the shared one isn't filled with doubled values. Index 1 is the
    // second row, whose cell of 1000 becomes 2000.
    VipLevels doubled;
    doubled.start();
    EXPECT_EQ(doubled.col_3s.at(1), 2000);
    // Filling it again makes the same rows, not a second set of them.
    doubled.start();
    EXPECT_EQ(doubled.datas.size(), 13);
    EXPECT_EQ(doubled.col_3s.size(), 13);
}

// In a new process, because a table is built only once.
TEST(TableDeathTest, AReadDuringStartGetsTheSameUnfilledTable) {
    // The threadsafe style runs the test program again for the death statement, which gives it a
    // process where no table has been built.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto readDuringStart = [] {
        const Beasts* seen = nullptr;
        // The patch stands in for the filling and asks for the table while it is being built. The
        // instance must already be known by then: it has to come back as the same pointer, still
        // without rows, and not start a second build.
        base::patch::install("Excel::sheet13::start", [&](const QVariantList&) {
            seen = Beasts::instanse();
            return QVariant();
        });
        const Beasts* table = Beasts::instanse();
        // The result leaves the child process only as its exit code. _Exit ends it at once,
        // without running destructors or exit handlers.
        std::_Exit(seen == table && table->datas.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(readDuringStart(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// In a new process, because a table is built only once.
TEST(TableDeathTest, BuildingTheTablesNoOneReadsBuildsNoOther) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto buildThem = [] {
        QStringList built;
        // All 17 sheets report their start, so a table built by way of another one would show up
        // in the list too. The lists are compared in order, which also shows that each of the five
        // is started once.
        for (int sheet = 0; sheet <= 16; ++sheet) {
            const QString name = "Excel::sheet" + QString::number(sheet);
            base::patch::install(name + "::start", [&built, name](const QVariantList&) {
                built << name;
                return QVariant();
            });
        }
        for (const char* name : {"Excel::sheet4", "Excel::sheet6", "Excel::sheet9", "Excel::sheet15", "Excel::sheet16"})
            call(name, nullptr, "instanse");
        const QStringList expected{"Excel::sheet4", "Excel::sheet6", "Excel::sheet9", "Excel::sheet15",
                                   "Excel::sheet16"};
        std::_Exit(built == expected ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(buildThem(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(SheetLine, SkipsCommentsAndKeepsCellsAsWritten) {
    // Three cells are expected in each row. The final tab of the first row leaves an empty third
    // cell, and the carriage return isn't part of it. Only a # at the start of a line makes a
    // comment, so the second row counts although a cell holds one. Its backslash and n, two
    // characters in the text, become a line break, while the leading space stays.
    const auto lines = SheetLine::parse("a.tsv", "# note\n1\t27.0\t\r\n2\t 甲\\n乙\t#\n", 3);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].text(2), "27.0");
    EXPECT_EQ(lines[0].text(3), "");
    EXPECT_EQ(lines[1].number(1), 2);
    EXPECT_EQ(lines[1].text(2), " 甲\n乙");
}

TEST(SheetLine, AMalformedRowNamesItsFileAndLine) {
    // In turn: a cell too few, a cell too many, an empty number, a word, a fraction, and INT_MAX
    // plus 1.
    for (const char* row : {"2", "2\t3\t4", "2\t", "2\tx", "2\t1.5", "2\t2147483648"}) {
        const auto read = [row] { SheetLine::parse("a.tsv", QString("# note\n1\t1\n") + row, 2).at(1).number(2); };
        EXPECT_THAT(read, ThrowsMessage<base::Error>(HasSubstr("a.tsv:3:"))) << row;
    }
}

TEST(Cell, ListsAreCutToWholeNumbers) {
    EXPECT_THAT(numbersOf(""), testing::IsEmpty());
    EXPECT_THAT(numbersOf("27.0"), testing::ElementsAre(27));
    // Fractions are cut, not rounded, so 2.9 gives 2. An empty cell is an empty list, but an empty
    // entry between commas is an error.
    EXPECT_THAT(numbersOf("130,126,2.9"), testing::ElementsAre(130, 126, 2));
    EXPECT_THROW(numbersOf("1,,2"), base::Error);
    EXPECT_THAT(numbersOf("2147483647"), testing::ElementsAre(INT_MAX));
    // Too large for an int, so it throws instead of wrapping round.
    EXPECT_THROW(numbersOf("3000000000"), base::Error);
    // A pair needs exactly two numbers. None, one or three give an empty result and no exception.
    for (const char* cell : {"", "1", "1,2,3"})
        EXPECT_FALSE(pairOf<PrestigePrice>(cell)) << cell;
}

} // namespace
