#pragma once

#include <QString>

#include <optional>

namespace Veltor {

/// One of the 12 places of either side in a battle.
struct BattleSlot {
    /// Three slots each of cavalry, sword and shield, spears and bows, in this order.
    static constexpr int countPerSide = 12;

    /// The slot that the server calls `name`: "onQibing_1Changed", ..., "onGongbing_3_emenyChanged".
    static std::optional<BattleSlot> named(const QString& name);

    /// That name, which is also the name of the event that announces the slot's new general.
    QString name() const;

    /// 0 to `countPerSide` - 1.
    int index = 0;
    bool isEnemy = false;
};

} // namespace Veltor
