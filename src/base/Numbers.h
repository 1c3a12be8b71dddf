#pragma once

#include "base/Error.h"

#include <cmath>
#include <concepts>
#include <limits>

/// Arithmetic that stays defined for any number a server may send. (Sums and products wrap: we build with -fwrapv.)
namespace base {

/// Cuts the fraction off. A value beyond the type's range gives the nearest end of it, and NaN gives 0.
template <std::signed_integral Integer = int>
Integer truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

/// Whether `value` lies between `least` and `most`, both included.
template <std::integral Integer>
constexpr bool isWithin(Integer value, std::type_identity_t<Integer> least, std::type_identity_t<Integer> most) {
    return least <= value && value <= most;
}

/// Integer division by a divisor that is not a constant. Throws where the processor would trap.
template <std::signed_integral Integer>
Integer divide(Integer dividend, std::type_identity_t<Integer> divisor) {
    if (divisor == 0)
        throw Error(QStringLiteral("division by zero"));
    return divisor == -1 ? -dividend : dividend / divisor;
}

} // namespace base
