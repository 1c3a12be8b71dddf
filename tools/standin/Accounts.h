#pragma once

/// The accounts that the stand-in starts with.
namespace standin::account {

/// Well into the game: level 55, rich, with every general, 500 stacks of items, and beasts. Role id 1001.
inline constexpr char veteran[] = "veteran";
/// Has no role yet. Role id 1002; the accounts created later count on from there.
inline constexpr char newcomer[] = "newcomer";
/// A veteran who may use the operator console. Role id 1, which also sees the pending recharges.
inline constexpr char admin[] = "operator";

} // namespace standin::account
