#pragma once

#include "base/Reflection.h"
#include "tables/Cell.h"

#include <QObject>

#include <vector>

/// The game's static data. The server holds the same tables and names their rows by number, so rows are never
/// reordered, inserted or dropped.
namespace Excel {

[[noreturn]] void throwNoRow(const char* table, int number);

/// What every table shares: its one instance, filled on first use, and its rows. Main thread only.
template <class Sheet, class Row>
class Table : public QObject {
public:
    static const std::vector<Row>& rows() { return Sheet::instanse()->datas; }

    static int rowCount() { return static_cast<int>(rows().size()); }

    /// Row `number`, counted from 1 as in the server's records. Throws when there is none.
    static const Row& row(int number) {
        if (number < 1 || number > rowCount())
            throwNoRow(Sheet::staticMetaObject.className(), number);
        return rows()[number - 1];
    }

    std::vector<Row> datas;

protected:
    static const Sheet* instanceOnDemand() {
        if (!_instanse) {
            // Stored before it is filled: a patched `start` that reads the table must not make a second one.
            static Sheet sheet;
            _instanse = &sheet;
            sheet.start();
        }
        return _instanse;
    }

    template <class Value>
    std::vector<Value> column(Value Row::*field) const {
        std::vector<Value> cells;
        cells.reserve(datas.size());
        for (const Row& each : datas)
            cells.push_back(each.*field);
        return cells;
    }

private:
    static inline const Sheet* _instanse = nullptr;
};

} // namespace Excel

// Moc cannot read templates, so the members that scripts see are spelled out by macros. A table names its columns
// once, in a macro COLUMNS(INT, TEXT) that applies INT or TEXT to each column number from 2 on. Column 1 is a number in
// every table. The definitions that go with these declarations are in Tables.cpp.

#define TABLE_INT_FIELD(k) SCRIPT_FIELD(int, col_##k)
#define TABLE_TEXT_FIELD(k) SCRIPT_FIELD(QString, col_##k)
// A table is filled once and never changes, so scripts may read its lists but not write them.
#define TABLE_LIST(Type, name)                                                                                         \
    Q_PROPERTY(Type name MEMBER name CONSTANT)                                                                         \
public:                                                                                                                \
    Type name;
#define TABLE_INT_LIST(k) TABLE_LIST(std::vector<int>, col_##k##s)
#define TABLE_TEXT_LIST(k) TABLE_LIST(std::vector<QString>, col_##k##s)
#define TABLE_INT_PARAMETER(k) , int col_##k
#define TABLE_TEXT_PARAMETER(k) , const QString& col_##k

/// The members of a row class: `col_1`, `col_2`, ..., `init`, `clone` and `GetValue<int or QString>(column number)`.
#define TABLE_ROW(Row, COLUMNS)                                                                                        \
    TABLE_INT_FIELD(1)                                                                                                 \
    COLUMNS(TABLE_INT_FIELD, TABLE_TEXT_FIELD)                                                                         \
    Q_INVOKABLE static Excel::Row init(int col_1 COLUMNS(TABLE_INT_PARAMETER, TABLE_TEXT_PARAMETER));                  \
    Q_INVOKABLE static Excel::Row clone(const Excel::Row& item);                                                       \
    Q_INVOKABLE QVariant GetValue(int index) const {                                                                   \
        return cell(index).toVariant();                                                                                \
    }                                                                                                                  \
    template <class Value>                                                                                             \
    const Value& GetValue(int index) const {                                                                           \
        return cell(index).as<Value>();                                                                                \
    }                                                                                                                  \
    bool operator==(const Row&) const = default;                                                                       \
                                                                                                                       \
private:                                                                                                               \
    Cell cell(int index) const;

/// The members of a table class: the column lists `col_1s`, `col_2s`, ..., `instanse` and `start`.
#define TABLE(Sheet, COLUMNS)                                                                                          \
    Q_PROPERTY(std::vector<Excel::Sheet##_RowData> datas MEMBER datas CONSTANT)                                        \
    TABLE_INT_LIST(1)                                                                                                  \
    COLUMNS(TABLE_INT_LIST, TABLE_TEXT_LIST)                                                                           \
    Q_INVOKABLE static const Excel::Sheet* instanse();                                                                 \
    Q_INVOKABLE void start();
