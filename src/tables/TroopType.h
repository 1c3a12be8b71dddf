#pragma once

#include <array>

/// The arm that a general leads. Battle slots, icons and formation rows follow this order.
/// `qToUnderlying` gives the number that tables and records use, as for the other enumerations here.
enum class TroopType { Cavalry = 1, Shield, Spear, Bow };

inline constexpr std::array allTroopTypes{TroopType::Cavalry, TroopType::Shield, TroopType::Spear, TroopType::Bow};
