/*
 * Compares a price with what the player holds, at once or when a guarded action runs.
 */
#include "shell/Price.h"

#include "shell/Screen.h"

namespace HX {

bool Price::check() const {
    const bool canPay = (*account()).*stock >= amount;
    if (!canPay)
        toast(base::format(shortage, amount));
    return canPay;
}

std::function<void()> Price::guard(std::function<void()> send) const {
    // Keeps a copy, as the price may be a temporary.
    return [price = *this, send = std::move(send)] {
        if (price.check())
            send();
    };
}

} // namespace HX
