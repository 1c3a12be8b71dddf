#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <utility>

namespace base {

/// A failure that ends the running handler: a bad index, a failed parse, an absent player.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
};

/// Logs "<entry>: <what went wrong>" as an error.
void report(const char* entry, const std::exception& error);

/// The error boundary: runs `action`, logs whatever it throws and goes on. Returns whether it ran to its end.
template <class Action>
bool guarded(const char* entry, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& error) {
        report(entry, error);
        return false;
    }
}

[[noreturn]] void throwOutOfRange(qint64 index, qint64 size);

/// `list[index]` for any list, Qt's included (whose own `at` only asserts). Throws when the index is out of range.
template <class List>
decltype(auto) at(List&& list, qint64 index) {
    const auto size = static_cast<qint64>(std::size(list));
    if (index < 0 || index >= size)
        throwOutOfRange(index, size);
    return list[index];
}

} // namespace base
