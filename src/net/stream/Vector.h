/*
 * Groups two, three or four floats into plain values that compare component by component without
 * tolerance; MemoryStream transfers them as consecutive floats in the order x, y, z, w.
 */
#pragma once

#include "base/Reflection.h"

/// The protocol's float vectors.
namespace Veltor {

struct Vector2 {
    Q_GADGET
    SCRIPT_FIELD(float, x)
    SCRIPT_FIELD(float, y)

    bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    Q_GADGET
    SCRIPT_FIELD(float, x)
    SCRIPT_FIELD(float, y)
    SCRIPT_FIELD(float, z)

    bool operator==(const Vector3&) const = default;
};

struct Vector4 {
    Q_GADGET
    SCRIPT_FIELD(float, x)
    SCRIPT_FIELD(float, y)
    SCRIPT_FIELD(float, z)
    SCRIPT_FIELD(float, w)

    bool operator==(const Vector4&) const = default;
};

} // namespace Veltor
