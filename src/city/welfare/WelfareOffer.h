#pragma once

#include "defs/Account.h"
#include "engine/Engine.h"

#include <span>

namespace HX {

class FuliManage;

/// Something that the welfare panel sells by the piece.
struct WelfareOffer {
    /// What one piece takes from one of the player's stocks.
    struct Cost {
        int Account::*stock = nullptr;
        int amount = 0;
        /// The title writes the amount in multiples of this.
        int unit = 1;
    };

    static std::span<const WelfareOffer> all();

    /// How many pieces the player can pay for.
    int maximum(const Account& player) const;
    QString titleFor(int count) const;

    base::Ref<engine::Button> FuliManage::*button;
    /// Takes the count, then each cost.
    const char* title;
    std::array<Cost, 4> costs;
    void (*buy)(int count);
};

} // namespace HX
