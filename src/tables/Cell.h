#pragma once

#include "base/Text.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <variant>
#include <vector>

namespace Excel {

/// A view of one cell of a row: a number or a text.
class Cell {
public:
    explicit Cell(const int& number) : m_value(&number) {}
    explicit Cell(const QString& text) : m_value(&text) {}

    /// Throws when the cell is of the other kind.
    template <class Value>
    const Value& as() const {
        if (const auto* value = std::get_if<const Value*>(&m_value))
            return **value;
        throwWrongKind();
    }

    QVariant toVariant() const;

private:
    [[noreturn]] void throwWrongKind() const;

    std::variant<const int*, const QString*> m_value;
};

/// How list cells become numbers. The shell puts its comma-list conversions here, so that a script that patches them
/// reaches every reader of the tables; until it does, both read as `base::parseCommaList` does.
struct ListConversions {
    using Conversion = std::vector<int> (*)(const QString&);
    static inline Conversion toArray = &base::parseCommaList;
    static inline Conversion toList = &base::parseCommaList;
};

/// The numbers of a list cell such as "39,2", read as an array. Fractions are cut off ("54.0" is 54); an empty cell
/// has none, and one that is not a list of numbers throws.
std::vector<int> numbersOf(const QString& cell);
/// The same, read as a list.
std::vector<int> numberListOf(const QString& cell);

/// A cell of exactly two numbers as a struct of two fields; nothing for any other cell.
template <class Pair, class First = int>
std::optional<Pair> pairOf(const QString& cell, std::vector<int> (*read)(const QString&) = numbersOf) {
    const std::vector<int> numbers = read(cell);
    if (numbers.size() != 2)
        return std::nullopt;
    return Pair{static_cast<First>(numbers[0]), numbers[1]};
}

/// What the prestige shop asks for one piece, and how many it sells.
struct PrestigePrice {
    int prestige;
    int limit;
};

/// A long text with each of its break markers replaced by `lineBreak`.
QString withBreaks(QString cell, const QString& lineBreak);

} // namespace Excel
