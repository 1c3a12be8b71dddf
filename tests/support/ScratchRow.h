#pragma once

#include <QMetaProperty>

namespace test {

/// A row of a table, blank for a test to fill with figures of its own, and restored afterwards.
template <class Table>
class ScratchRow {
    using Row = std::remove_cvref_t<decltype(Table::row(1))>;

public:
    explicit ScratchRow(int number) : m_row(const_cast<Row&>(Table::row(number))), m_before(std::exchange(m_row, {})) {
        m_row.col_1 = number;
    }
    ~ScratchRow() { m_row = m_before; }
    Q_DISABLE_COPY_MOVE(ScratchRow)

    Row* operator->() { return &m_row; }
    /// Starts again from the row's own figures, for a test that changes only a few.
    void keepFigures() { m_row = m_before; }
    void set(int column, const QVariant& value) {
        const QMetaObject& type = Row::staticMetaObject;
        type.property(type.indexOfProperty("col_" + QByteArray::number(column))).writeOnGadget(&m_row, value);
    }

private:
    Row& m_row;
    const Row m_before;
};

} // namespace test
