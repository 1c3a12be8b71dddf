/*
 * Checks the wrapper types for basic values. The static assertions fix which C++ type each wrapper
 * holds and that wrappers with equal contents remain distinct types. The tests then cover numeric
 * limits, access to bytes and vector components, and conversion to and from the held value.
 */
#include "net/stream/BasicTypes.h"

namespace {

using namespace Veltor;

// Every basic type name is a value type of its own holding its type's value, the three further names of PYTHON too.
template <class Alias, class Value>
constexpr bool holds = std::is_same_v<decltype(Alias::value), Value>;
static_assert(holds<STRING, QString> && holds<UNICODE, QString>);
static_assert(holds<UINT8, quint8> && holds<UINT16, quint16> && holds<UINT32, quint32> && holds<UINT64, quint64>);
static_assert(holds<INT8, qint8> && holds<INT16, qint16> && holds<INT32, qint32> && holds<INT64, qint64>);
static_assert(holds<FLOAT, float> && holds<DOUBLE, double>);
static_assert(holds<VECTOR2, Vector2> && holds<VECTOR3, Vector3> && holds<VECTOR4, Vector4>);
static_assert(holds<PYTHON, QByteArray> && holds<BLOB, QByteArray> && holds<ENTITYCALL, QByteArray>);
static_assert(holds<PY_DICT, QByteArray> && holds<PY_TUPLE, QByteArray> && holds<PY_LIST, QByteArray>);
static_assert(!std::is_same_v<PY_DICT, PYTHON> && !std::is_same_v<PY_TUPLE, PYTHON> &&
              !std::is_same_v<PY_LIST, PYTHON>);
static_assert(!std::is_same_v<PY_DICT, PY_TUPLE> && !std::is_same_v<PY_TUPLE, PY_LIST>);
// Types that hold the same value stay apart, since each names its own wire form.
static_assert(!std::is_same_v<STRING, UNICODE> && !std::is_same_v<BLOB, PYTHON> && !std::is_same_v<BLOB, ENTITYCALL>);

// Asks at compile time whether z() can be called, so that its absence on a two-component vector
// can be asserted rather than break the build.
template <class Vector>
concept HasZ = requires(Vector vector) {
    vector.z();
};
static_assert(HasZ<VECTOR3> && !HasZ<VECTOR2>);

template <class Alias>
void expectLimits(typename Alias::Value min, typename Alias::Value max) {
    // The limits must have the value's own type; a plain int would compare equal for the small
    // types and go unnoticed.
    static_assert(std::is_same_v<decltype(Alias::MinValue), const typename Alias::Value>);
    EXPECT_EQ(Alias::MinValue, min);
    EXPECT_EQ(Alias::MaxValue, max);
}

TEST(BasicTypes, NumbersGiveTheirTypesLimits) {
    expectLimits<INT8>(-128, 127);
    expectLimits<INT16>(-32768, 32767);
    expectLimits<INT32>(-2147483648LL, 2147483647);
    // Written as a subtraction because 9223372036854775808 fits no signed 64-bit literal, and the
    // minus sign applies only after the literal is read.
    expectLimits<INT64>(-9223372036854775807LL - 1, 9223372036854775807LL);
    expectLimits<UINT8>(0, 255);
    expectLimits<UINT16>(0, 65535);
    expectLimits<UINT32>(0, 4294967295U);
    expectLimits<UINT64>(0, 18446744073709551615ULL);
    // The minimum is the lowest finite value, not the smallest positive one that
    // std::numeric_limits gives as min().
    expectLimits<FLOAT>(-3.4028234663852886e38F, 3.4028234663852886e38F);
    expectLimits<DOUBLE>(-1.7976931348623157e308, 1.7976931348623157e308);
}

TEST(BasicTypes, ByteStringsReadAndWriteTheirBytes) {
    BLOB blob = QByteArray::fromHex("01ff");
    // Bytes read as unsigned, so ff is 255 and not -1.
    EXPECT_EQ(blob[1], 255);
    // Assigning through the index changes the held bytes, and values above 127 are kept as they
    // are.
    blob[0] = 0x80;
    EXPECT_EQ(blob.value, QByteArray::fromHex("80ff"));
    const PY_LIST copy = blob.value;
    EXPECT_EQ(copy[0], 0x80);
    // Two bytes have the indices 0 and 1; the first index past the end and a negative one both
    // throw.
    EXPECT_THROW(copy[2], base::Error);
    EXPECT_THROW(blob[-1], base::Error);
}

TEST(BasicTypes, VectorsGiveTheirComponents) {
    VECTOR4 vector = Vector4{1, 2, 3, 4};
    EXPECT_EQ((std::array{vector.x(), vector.y(), vector.z(), vector.w()}), (std::array{1.F, 2.F, 3.F, 4.F}));
    // On a non-const vector a component can be assigned, and the change shows in the converted
    // value.
    vector.w() = 5;
    const Vector4 plain = vector;
    EXPECT_EQ(plain, (Vector4{1, 2, 3, 5}));

    const VECTOR2 flat = Vector2{6, 7};
    EXPECT_EQ(flat.y(), 7);
}

TEST(BasicTypes, ConvertToAndFromTheirValues) {
    UINT8 small = 200;
    // The wrapper converts before the addition, which is done in int, so the sum is 300 and does
    // not wrap at 256.
    const int sum = small + 100;
    EXPECT_EQ(sum, 300);
    small = 7;
    EXPECT_EQ(small.value, 7);

    const STRING text = QString("关羽");
    const auto length = [](const QString& value) { return value.size(); };
    EXPECT_EQ(length(text), 2);

    INT64 big = -5;
    // Binds to the value inside the wrapper and not to a temporary, so assigning through it
    // changes `big`.
    qint64& inside = big;
    inside = 9;
    EXPECT_EQ(big.value, 9);
}

} // namespace
