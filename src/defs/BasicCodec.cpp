/*
 * Converts values whose type is known only at run time to the basic wire types and back. Writing
 * runs convert, which can turn text, fractions and absent values into numbers, and hands the
 * result to the typed writeValue; reading wraps the result of the typed readValue. isSameType
 * relies on fits instead, which has stricter rules. The constraints on Value choose between the
 * integer, floating-point and exact-type versions of both.
 */
#include "base/Text.h"
#include "defs/CodecSlot.h"
#include "defs/Codecs.h"
#include "net/app/VLTMath.h"

#include <cmath>
#include <limits>

namespace Veltor {
namespace {

/// Beyond this a float counts as no number at all to the integer checks.
constexpr double largestComparable = 0x1p96;

// Compares exact types without converting, so a variant with an int does not hold a qint64, and an
// absent value holds nothing.
template <class... Types>
bool holds(const QVariant& value) {
    return ((value.metaType() == QMetaType::fromType<Types>()) || ...);
}

bool isFloating(const QVariant& value) {
    return holds<float, double>(value);
}

bool isCharacter(const QVariant& value) {
    return holds<QChar, char16_t>(value);
}

// NaN fails the comparisons and so is out of range. For qint64 the maximum becomes 2^63 as a
// double, so 2^63 itself passes the second test and only the third stops it before an undefined
// cast.
template <std::integral Integer>
bool isInRange(double number) {
    using Limits = std::numeric_limits<Integer>;
    // A 64-bit maximum rounds up to the next power of two as a double, hence the last test.
    return number >= static_cast<double>(Limits::min()) && number <= static_cast<double>(Limits::max()) &&
           number < std::ldexp(1.0, Limits::digits);
}

template <std::integral Integer>
std::optional<Integer> narrow(std::integral auto number) {
    // Compares by value across signedness: 300 as a quint8 gives nothing instead of 44, and -1
    // never becomes a large unsigned number.
    return std::in_range<Integer>(number) ? std::optional(static_cast<Integer>(number)) : std::nullopt;
}

template <std::integral Integer>
std::optional<Integer> parse(const QString& text) {
    bool isNumber = false;
    // The signed reading comes first so that "-1" keeps its sign; only text it cannot take, such
    // as "18446744073709551615", goes on to the unsigned one.
    if (const qint64 number = text.toLongLong(&isNumber); isNumber)
        return narrow<Integer>(number);
    const quint64 large = text.toULongLong(&isNumber);
    return isNumber ? narrow<Integer>(large) : std::nullopt;
}

template <std::floating_point Float>
std::optional<Float> parse(const QString& text) {
    bool isNumber = false;
    // The cast precedes the finite test, so "1e39" is a number as a double but nothing as a float.
    const auto number = static_cast<Float>(text.toDouble(&isNumber));
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// The value as a `Value`, or nothing when it cannot be one.
template <std::integral Value>
std::optional<Value> convert(const QVariant& value) {
    if (holds<QString>(value))
        return parse<Value>(value.toString());
    if (isFloating(value)) {
        // Rounding comes before the range check: for a quint8, 255.4 becomes 255, while 255.5
        // becomes 256 and is refused.
        const double nearest = std::nearbyint(value.toDouble()); // a half goes to the even neighbour
        return isInRange<Value>(nearest) ? std::optional(static_cast<Value>(nearest)) : std::nullopt;
    }
    if (isCharacter(value))
        return narrow<Value>(int{*static_cast<const char16_t*>(value.constData())});
    // Values above the qint64 maximum would turn negative in toLongLong below.
    if (holds<quint64, ulong>(value))
        return narrow<Value>(value.toULongLong());
    // An absent value becomes 0.
    return !value.isValid() || VLTMath::isNumeric(value) ? narrow<Value>(value.toLongLong()) : std::nullopt;
}

template <std::floating_point Value>
std::optional<Value> convert(const QVariant& value) {
    // Text is read as a double first, like any other number, so a float beyond range is written as infinity.
    if (holds<QString>(value)) {
        const auto number = parse<double>(value.toString());
        return number ? std::optional(static_cast<Value>(*number)) : std::nullopt;
    }
    // An absent value becomes 0.0; a character is refused here, though the integer version takes
    // its code.
    if (!value.isValid() || (VLTMath::isNumeric(value) && !isCharacter(value)))
        return static_cast<Value>(value.toDouble());
    return std::nullopt;
}

template <class Value>
std::optional<Value> convert(const QVariant& value) {
    return holds<Value>(value) ? std::optional(value.value<Value>()) : std::nullopt;
}

// A value that Qt cannot turn into a string, or an absent one, gives empty text rather than an
// error.
QString textOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return base::toText(value.toBool());
    case QMetaType::Float: return base::toText(value.toFloat());
    case QMetaType::Double: return base::toText(value.toDouble());
    default: return value.toString();
    }
}

template <std::integral Value>
bool fits(const QVariant& value) {
    if (!VLTMath::isNumeric(value))
        return false;
    // The negated comparison also catches NaN, which throws like infinity does; 1e20 is below the
    // limit and merely returns false.
    if (isCharacter(value) || (isFloating(value) && !(std::abs(value.toDouble()) < largestComparable)))
        base::throwWrongType(value, "an integer");
    // A floating value is tested unrounded: 2.7 fits a qint32, but 255.4 does not fit a quint8
    // although convert would make it 255.
    return isFloating(value) ? isInRange<Value>(value.toDouble()) : convert<Value>(value).has_value();
}

template <std::floating_point Value>
bool fits(const QVariant& value) {
    return isFloating(value) && std::abs(value.toDouble()) <= std::numeric_limits<Value>::max();
}

template <class Value>
bool fits(const QVariant& value) {
    return holds<Value>(value);
}

/// The codec of ENTITYCALL carries a byte string; only the typed proxies write the 16-byte form.
template <class Wire>
using FormOf = std::conditional_t<std::is_same_v<Wire, ENTITYCALL>, BLOB, Wire>;

template <class Wire>
struct SlotsOf {
    static inline CodecSlot read{wireTypeName<Wire>, "createFromStream"};
    static inline CodecSlot write{wireTypeName<Wire>, "addToStream"};
    static inline CodecSlot parse{wireTypeName<Wire>, "parseDefaultValStr"};
    static inline CodecSlot check{wireTypeName<Wire>, "isSameType"};
};

} // namespace

template <class Wire>
QVariant BasicCodec<Wire>::createFromStream(MemoryStream& stream) const {
    PATCHABLE_AT(SlotsOf<Wire>::read.slot, QVariant, this, stream);
    return QVariant::fromValue(readValue<FormOf<Wire>>(stream));
}

template <class Wire>
void BasicCodec<Wire>::addToStream(Bundle& bundle, const QVariant& value) const {
    PATCHABLE_AT(SlotsOf<Wire>::write.slot, void, this, bundle, value);
    const auto converted = convert<typename Wire::Value>(std::is_same_v<Wire, STRING> ? textOf(value) : value);
    // The check stands before writeValue, so a refused value leaves the bundle as it was.
    if (!converted)
        base::throwWrongType(value, typeName());
    writeValue<FormOf<Wire>>(bundle, *converted);
}

template <class Wire>
QVariant BasicCodec<Wire>::parseDefaultValStr(const QString& text) const {
    PATCHABLE_AT(SlotsOf<Wire>::parse.slot, QVariant, this, text);
    using Value = typename Wire::Value;
    // Unusable text yields the empty Value: "abc" gives 0, and so does "1e39" for a float, which
    // convert would have made infinity.
    if constexpr (std::is_floating_point_v<Value>) // at the codec's own precision, unlike a value to be written
        return QVariant::fromValue(parse<Value>(text).value_or(Value()));
    else
        return QVariant::fromValue(convert<Value>(text).value_or(Value()));
}

template <class Wire>
bool BasicCodec<Wire>::isSameType(const QVariant& value) const {
    PATCHABLE_AT(SlotsOf<Wire>::check.slot, bool, this, value);
    return fits<typename Wire::Value>(value);
}

#define INSTANTIATE(id, Wire, ...) template class BasicCodec<Wire>;
// The methods are defined only in this source file, so other files can link to a codec only if it
// is instantiated here.
BASIC_TYPES(INSTANTIATE)

} // namespace Veltor
