#pragma once

#include "defs/AccountLists.h"
#include "defs/AccountProperties.h"
#include "defs/BattleSlot.h"

namespace standin {

/// Everything that the client's `Account` is told, under the same names.
struct PlayerState {
    static constexpr int battleSlotCount = Veltor::BattleSlot::countPerSide;

#define DECLARE_PROPERTY(alias, utype, Wire, name, first, ...) Veltor::Wire::Value name = first;
    ACCOUNT_PROPERTIES(DECLARE_PROPERTY, DECLARE_PROPERTY)
#undef DECLARE_PROPERTY

#define DECLARE_LIST(Wire, name, ...) std::vector<Veltor::Wire::Value> name;
#define DECLARE_TEXT(name, ...) QString name;
    ACCOUNT_LISTS(DECLARE_LIST, DECLARE_LIST, DECLARE_TEXT)
#undef DECLARE_TEXT
#undef DECLARE_LIST

    std::vector<Veltor::jingjibd> armygroup_1_bings_one, armygroup_2_bings_one, armygroup_3_bings_one;
    Veltor::v2 armygroup_1_bings_two, armygroup_2_bings_two, armygroup_3_bings_two;
    /// The own and the enemy's battle slots: three each of cavalry, shields, spears and bows.
    std::array<Veltor::bd, battleSlotCount> wufang_bings, difang_bings;
};

} // namespace standin
