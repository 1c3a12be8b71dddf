/*
 * Converts angles and compares or measures plain values, without any state, so calls may come in
 * any order.
 */
#include "net/app/VLTMath.h"

#include "base/Patch.h"
#include "base/Reflection.h"

#include <cmath>
#include <numbers>

namespace Veltor {
namespace {

constexpr float degreesPerTurn = 360;

} // namespace

SCRIPT_CLASS(VLTMath)

float VLTMath::int82angle(qint8 angle, bool half) {
    PATCHABLE_STATIC_R(float, angle, half);
    // 127 gives just under π at full range (127/128 of it) and exactly a quarter turn, π/2, when
    // half is set.
    return angle * (std::numbers::pi_v<float> / (half ? 254 : 128));
}

bool VLTMath::almostEqual(float f1, float f2, float epsilon) {
    PATCHABLE_STATIC_R(bool, f1, f2, epsilon);
    // The bound is exclusive: a difference equal to epsilon is not almost equal, and neither is
    // NaN.
    return std::abs(f1 - f2) < epsilon;
}

bool VLTMath::isNumeric(const QVariant& v) {
    PATCHABLE_STATIC_R(bool, v);
    using Type = QMetaType;
    static constexpr std::array numericTypes{
        Type::Bool, Type::Char,  Type::SChar,    Type::UChar,     Type::Short, Type::UShort, Type::Int,   Type::UInt,
        Type::Long, Type::ULong, Type::LongLong, Type::ULongLong, Type::QChar, Type::Char16, Type::Float, Type::Double};
    // Compares the stored type only, without trying a conversion.
    return std::ranges::find(numericTypes, v.typeId()) != numericTypes.end();
}

float VLTMath::toDegrees(float radians) {
    return radians * degreesPerTurn / (2 * std::numbers::pi_v<float>);
}

float VLTMath::toRadians(float degrees) {
    // Worked out in double so that exactly 180 degrees gives π and is not wrapped.
    constexpr double turn = 2 * std::numbers::pi;
    const double radians = static_cast<double>(degrees) / degreesPerTurn * turn;
    // 270 degrees is 4.712, which becomes -1.571. At most one turn is taken off, and negative
    // input is not wrapped.
    return static_cast<float>(radians > std::numbers::pi ? radians - turn : radians);
}

Vector3 VLTMath::toDegrees(const Vector3& radians) {
    return {toDegrees(radians.x), toDegrees(radians.y), toDegrees(radians.z)};
}

Vector3 VLTMath::toRadians(const Vector3& degrees) {
    return {toRadians(degrees.x), toRadians(degrees.y), toRadians(degrees.z)};
}

float VLTMath::distance(const Vector3& from, const Vector3& to) {
    return std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
}

} // namespace Veltor

#include "moc_VLTMath.cpp"
