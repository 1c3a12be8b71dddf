#pragma once

#include "net/stream/Vector.h"

#include <QByteArray>
#include <QString>

#include <vector>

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

/// A wire type names a form on the wire; its `Value` is the C++ type that holds it. STRING and UNICODE, say, are two
/// wire types with one `Value`.
namespace Veltor {

#define DECLARE_BASIC_TYPE(id, Name, Type, Primitive)                                                                  \
    struct Name {                                                                                                      \
        using Value = Type;                                                                                            \
    };
BASIC_TYPES(DECLARE_BASIC_TYPE)
#undef DECLARE_BASIC_TYPE

/// A 32-bit count, then that many elements.
template <class Wire>
struct ListOf {
    using Element = Wire;
    using Value = std::vector<typename Wire::Value>;
};

} // namespace Veltor

/// Two ways to spell the `A(wire type, argument)` of a method's row: as a parameter that is read, and as one that is
/// handed over.
#define WIRE_PARAMETER(Wire, name) const Veltor::Wire::Value& name
#define WIRE_OWNED_PARAMETER(Wire, name) Veltor::Wire::Value name
