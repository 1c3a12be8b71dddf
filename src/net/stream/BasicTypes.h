#pragma once

#include "base/Error.h"
#include "net/stream/Vector.h"

#include <QByteArray>
#include <QString>

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

/// The basic data types of the entity model.
/// X(type id, name, C++ type, what follows "read" and "write" in the names of the stream's primitives)
#define BASIC_TYPES(X)                                                                                                 \
    X(1, STRING, QString, String)                                                                                      \
    X(2, UINT8, quint8, Uint8)                                                                                         \
    X(3, UINT16, quint16, Uint16)                                                                                      \
    X(4, UINT32, quint32, Uint32)                                                                                      \
    X(5, UINT64, quint64, Uint64)                                                                                      \
    X(6, INT8, qint8, Int8)                                                                                            \
    X(7, INT16, qint16, Int16)                                                                                         \
    X(8, INT32, qint32, Int32)                                                                                         \
    X(9, INT64, qint64, Int64)                                                                                         \
    X(10, PYTHON, QByteArray, Python)                                                                                  \
    X(11, BLOB, QByteArray, Blob)                                                                                      \
    X(12, UNICODE, QString, Unicode)                                                                                   \
    X(13, FLOAT, float, Float)                                                                                         \
    X(14, DOUBLE, double, Double)                                                                                      \
    X(15, VECTOR2, Vector2, Vector2)                                                                                   \
    X(16, VECTOR3, Vector3, Vector3)                                                                                   \
    X(17, VECTOR4, Vector4, Vector4)                                                                                   \
    X(20, ENTITYCALL, QByteArray, Entitycall)

/// Further names of PYTHON.
#define PYTHON_NAMES(X) X(PY_DICT) X(PY_TUPLE) X(PY_LIST)

namespace Veltor {

/// How many components a vector has; 0 for what is not one.
template <class T>
inline constexpr int componentsOf = 0;
template <>
inline constexpr int componentsOf<Vector2> = 2;
template <>
inline constexpr int componentsOf<Vector3> = 3;
template <>
inline constexpr int componentsOf<Vector4> = 4;

template <class T>
struct BasicLimits {};

template <class T>
requires std::is_arithmetic_v<T>
struct BasicLimits<T> {
    static constexpr T MinValue = std::numeric_limits<T>::lowest();
    static constexpr T MaxValue = std::numeric_limits<T>::max();
};

/// A value of one basic type, under the type's name: `UINT8`, `STRING`, `VECTOR3`. The type id keeps apart the types
/// that hold the same C++ type, such as STRING and UNICODE.
template <int typeId, class T>
struct BasicValue : BasicLimits<T> {
    using Value = T;

    Value value{};

    BasicValue() = default;
    BasicValue(Value value) : value(std::move(value)) {}

    operator const Value&() const { return value; }
    operator Value&() { return value; }

    /// The byte at `index` of a byte string. Throws when there is none.
    quint8 operator[](qsizetype index) const requires std::same_as<T, QByteArray> {
        return static_cast<quint8>(base::at(value, index));
    }
    quint8& operator[](qsizetype index) requires std::same_as<T, QByteArray> {
        return reinterpret_cast<quint8&>(base::at(value, index));
    }

    /// The components of a vector.
    float& x() requires(componentsOf<T> >= 1) { return value.x; }
    float& y() requires(componentsOf<T> >= 2) { return value.y; }
    float& z() requires(componentsOf<T> >= 3) { return value.z; }
    float& w() requires(componentsOf<T> >= 4) { return value.w; }
    float x() const requires(componentsOf<T> >= 1) { return value.x; }
    float y() const requires(componentsOf<T> >= 2) { return value.y; }
    float z() const requires(componentsOf<T> >= 3) { return value.z; }
    float w() const requires(componentsOf<T> >= 4) { return value.w; }
};

#define DECLARE_BASIC_TYPE(id, Name, Type, Primitive) using Name = BasicValue<id, Type>;
BASIC_TYPES(DECLARE_BASIC_TYPE)
#undef DECLARE_BASIC_TYPE

/// A value under one of the further names of PYTHON, a type of its own that holds the same byte string.
#define DECLARE_PYTHON_NAME(Name)                                                                                      \
    struct Name : PYTHON {                                                                                             \
        using PYTHON::BasicValue;                                                                                      \
    };
PYTHON_NAMES(DECLARE_PYTHON_NAME)
#undef DECLARE_PYTHON_NAME

} // namespace Veltor
