/*
 * Converts table cells to variants, number lists and display text. A cell only points at its
 * value, so the row must outlive it, while the variant holds a copy.
 */
#include "tables/Cell.h"

#include "base/Error.h"

namespace Excel {

QVariant Cell::toVariant() const {
    return std::visit([](const auto* value) { return QVariant(*value); }, m_value);
}

void Cell::throwWrongKind() const {
    throw base::Error(std::holds_alternative<const int*>(m_value) ? "cannot read a number column as text"
                                                                  : "cannot read a text column as a number");
}

std::vector<int> numbersOf(const QString& cell) {
    // The function pointer is read at each call, so a replaced conversion takes effect from the
    // next one.
    return ListConversions::toArray(cell);
}

std::vector<int> numberListOf(const QString& cell) {
    return ListConversions::toList(cell);
}

QString withBreaks(QString cell, const QString& lineBreak) {
    return cell.replace(QStringLiteral("{换行}"), lineBreak);
}

} // namespace Excel
