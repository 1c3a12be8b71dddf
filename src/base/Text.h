#pragma once

#include <QDateTime>
#include <QString>

#include <concepts>
#include <initializer_list>
#include <optional>
#include <vector>

/// Printing and parsing, free of the device's locale.
namespace base {

inline QString toText(const QString& value) {
    return value;
}
inline QString toText(const char* value) {
    return QString::fromUtf8(value);
}
/// "True" or "False".
QString toText(bool value);
/// At most 7 significant digits, no trailing zeros.
QString toText(float value);
/// At most 15 significant digits, no trailing zeros.
QString toText(double value);
/// "yyyy/M/d H:mm:ss".
QString toText(const QDateTime& value);
template <std::integral Integer>
QString toText(Integer value) {
    return QString::number(value);
}

QString formatTexts(QStringView pattern, std::initializer_list<QString> texts);

/// Replaces "{0}", "{1}", ... in one pass, so braces inside an argument stay as they are.
/// Throws when the pattern names an argument that was not given.
template <class... Args>
QString format(const QString& pattern, const Args&... args) {
    return formatTexts(pattern, {toText(args)...});
}

/// "[-][d.]hh:mm:ss".
QString formatDuration(qint64 seconds);

/// Decimal digits with an optional sign and surrounding blanks; nothing when the text is anything else or too large.
std::optional<int> tryParseInt(QStringView text);
std::optional<qint64> tryParseInt64(QStringView text);
std::optional<float> tryParseFloat(QStringView text);

/// The same, but a text that does not parse throws.
int parseInt(QStringView text);
qint64 parseInt64(QStringView text);
float parseFloat(QStringView text);

/// The numbers of a comma list such as "3,4.5,-1", which gives 3, 4 and -1; "" gives none. Each part is read in single
/// precision and cut to its whole part, or, where that does not fit an int, read as an int. A part that is neither
/// (an empty one among them) throws.
std::vector<int> parseCommaList(const QString& list);

} // namespace base
