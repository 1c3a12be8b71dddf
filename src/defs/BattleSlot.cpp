/*
 * Translates between a battle slot and its event name. The lookup builds the name of each index in
 * turn and compares, so both directions follow the single format in name().
 */
#include "defs/BattleSlot.h"

#include "base/Error.h"
#include "base/Text.h"

#include <array>

namespace Veltor {
namespace {

constexpr std::array troopNames{"Qibing", "Daodunbing", "Qiangbing", "Gongbing"};
constexpr int slotsPerTroop = 3;
static_assert(std::ssize(troopNames) * slotsPerTroop == BattleSlot::countPerSide);

} // namespace

std::optional<BattleSlot> BattleSlot::named(const QString& name) {
    for (int index = 0; index < countPerSide; ++index) {
        const BattleSlot slot{.index = index, .isEnemy = name.contains(u"emeny")};
        if (slot.name() == name)
            return slot;
    }
    return std::nullopt;
}

QString BattleSlot::name() const {
    // Enemy index 7 gives troop 7 / 3 = 2 and place 7 % 3 + 1 = 2: "onQiangbing_2_emenyChanged".
    return base::format("on{0}_{1}{2}Changed", base::at(troopNames, index / slotsPerTroop), index % slotsPerTroop + 1,
                        isEnemy ? "_emeny" : "");
}

} // namespace Veltor
