#pragma once

#include "tables/VipLevels.h"

#include <algorithm>

/// What follows from the gold that a player has bought over all time.
namespace vip {

inline constexpr int lastPlainLevel = 10;

/// From 0 to the number of rows of the VIP table.
inline int levelOf(int gold) {
    int level = 0;
    for (const Excel::VipLevelRow& row : Excel::VipLevels::rows()) {
        if (row.requiredGold() <= gold)
            level = std::max(level, row.level());
    }
    return level;
}

/// What rewards are scaled by: each level above the tenth counts twice.
constexpr int effectOf(int level) {
    return level + std::max(0, level - lastPlainLevel);
}

/// The gold at which the level after `level` begins; at the top level, its own.
inline int nextThreshold(int level) {
    return Excel::VipLevels::row(std::min(level + 1, Excel::VipLevels::rowCount())).requiredGold();
}

} // namespace vip
