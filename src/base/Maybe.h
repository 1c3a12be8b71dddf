#pragma once

#include <optional>

namespace base {

/// An optional value whose `->` and `*` throw when it is absent, for lookups whose callers may take a hit for granted.
template <class T>
class Maybe : public std::optional<T> {
public:
    using std::optional<T>::optional;

    const T* operator->() const { return &this->value(); }
    T* operator->() { return &this->value(); }
    T operator*() const { return this->value(); }
};

} // namespace base
