/*
 * Prints and parses values, with formatTexts walking its pattern once from left to right. The
 * throwing parsers wrap the optional ones through orThrow, which quotes the offending text.
 */
#include "base/Text.h"

#include "base/Error.h"

#include <span>

namespace base {
namespace {

template <class Number>
Number orThrow(std::optional<Number> number, QStringView text) {
    if (!number)
        throw Error(format("\"{0}\" is not a valid number", text.toString()));
    return *number;
}

/// The number of the placeholder that `text` starts with, and its length.
std::optional<std::pair<int, qsizetype>> placeholderAt(QStringView text) {
    if (!text.startsWith(u'{'))
        return std::nullopt;
    qsizetype end = 1;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    // "{}", "{x}" and an unfinished "{1" are not placeholders, so they are printed as they stand.
    if (end == 1 || end == text.size() || text[end] != u'}')
        return std::nullopt;
    // For "{12}" end is 3, which gives the number 12 and the length 4.
    return std::pair(parseInt(text.sliced(1, end - 1)), end + 1);
}

} // namespace

QString toText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString toText(float value) {
    return QString::number(value, 'G', 7);
}

QString toText(double value) {
    return QString::number(value, 'G', 15);
}

QString toText(const QDateTime& value) {
    return value.toString(u"yyyy/M/d H:mm:ss");
}

QString formatTexts(QStringView pattern, std::initializer_list<QString> texts) {
    QString result;
    result.reserve(pattern.size());
    while (!pattern.isEmpty()) {
        const auto placeholder = placeholderAt(pattern);
        if (placeholder)
            result += at(std::span(texts), placeholder->first);
        else
            result += pattern.front();
        pattern = pattern.sliced(placeholder ? placeholder->second : 1);
    }
    return result;
}

QString formatDuration(qint64 seconds) {
    // Negating as unsigned stays defined for the lowest qint64, which has no positive counterpart.
    const quint64 span = seconds < 0 ? 0 - static_cast<quint64>(seconds) : static_cast<quint64>(seconds);
    const quint64 days = span / 86400;
    // For 90061 seconds, days is 1 and 3661 seconds remain, which gives "1.01:01:01".
    const QString time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(span % 86400) * 1000).toString(u"hh:mm:ss");
    return (seconds < 0 ? "-" : "") + (days > 0 ? toText(days) + u'.' : QString()) + time;
}

std::optional<int> tryParseInt(QStringView text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<qint64> tryParseInt64(QStringView text) {
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<float> tryParseFloat(QStringView text) {
    bool ok = false;
    const float number = text.toFloat(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

int parseInt(QStringView text) {
    return orThrow(tryParseInt(text), text);
}

qint64 parseInt64(QStringView text) {
    return orThrow(tryParseInt64(text), text);
}

float parseFloat(QStringView text) {
    return orThrow(tryParseFloat(text), text);
}

std::vector<int> parseCommaList(const QString& list) {
    // This is 2^31, which a float holds exactly. The largest int would round up to it, hence the
    // strict comparison at the upper end.
    constexpr float intEnd = 0x1p31f;
    std::vector<int> numbers;
    // Splitting an empty text would give one empty part, which would throw below.
    if (list.isEmpty())
        return numbers;
    for (const QStringView part : QStringView(list).split(u',')) {
        const std::optional<float> number = tryParseFloat(part);
        // "4.5" is cut to 4. "2147483647" becomes 2^31 as a float, fails the range check and is
        // read exactly as an int, while "3000000000" fits neither way and throws. Large whole
        // numbers within range keep only float precision: "16777217" gives 16777216.
        numbers.push_back(number && *number >= -intEnd && *number < intEnd ? static_cast<int>(*number)
                                                                           : parseInt(part));
    }
    return numbers;
}

} // namespace base
