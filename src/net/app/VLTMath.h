#pragma once

#include "net/stream/Vector.h"

#include <QVariant>

#include <limits>

namespace Veltor {

/// The small sums of the network client.
class VLTMath {
    Q_GADGET

public:
    /// Marks a coordinate or an angle that a movement update does not carry.
    static constexpr float VLT_FLT_MAX = std::numeric_limits<float>::max();

    /// A one-byte angle in radians: units of π/254 when `half`, else of π/128.
    Q_INVOKABLE static float int82angle(qint8 angle, bool half);
    Q_INVOKABLE static bool almostEqual(float f1, float f2, float epsilon);
    /// Whether `v` holds an integer, a character, a float or a bool. A text of digits is no number.
    Q_INVOKABLE static bool isNumeric(const QVariant& v);

    /// Directions travel in radians and are kept in degrees.
    static float toDegrees(float radians);
    static Vector3 toDegrees(const Vector3& radians);
    /// The way back; above 180 degrees the result is negative.
    static float toRadians(float degrees);
    static Vector3 toRadians(const Vector3& degrees);

    static float distance(const Vector3& from, const Vector3& to);
};

} // namespace Veltor
