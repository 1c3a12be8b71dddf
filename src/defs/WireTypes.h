#pragma once

#include "net/stream/BasicTypes.h"

#include <vector>

/// A wire type names a form on the wire; its `Value` is the C++ type that holds it. STRING and UNICODE, say, are two
/// wire types with one `Value`. The basic ones are the value types of net/stream/BasicTypes.h.
namespace Veltor {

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
