#pragma once

#include "defs/Account.h"

#include <functional>

namespace HX {

/// A price that the client checks before it sends a request. The server checks it again.
///
///     confirm(question, Price{&Account::huangjin, 500, "需要{0}元宝"}.guard([] { requests().fuhua_unlock(1); }));
struct Price {
    /// Whether the player holds that much. When he does not, a toast tells him.
    bool check() const;
    /// An action for a dialog's OK, which runs `send` if the player holds that much by then.
    std::function<void()> guard(std::function<void()> send) const;

    qint32 Account::*stock;
    int amount;
    /// The toast; it may name the amount as "{0}".
    const char* shortage;
};

} // namespace HX
