#pragma once

#include "engine/Engine.h"
#include "sturdiness/Dice.h"

#include <QHash>

namespace test {

/// A player who does not know what he is doing. His moves are real input events, and wait for no answer. Each returns
/// what it did, which is nothing when there was nothing of its kind in reach.
class RandomHand {
public:
    explicit RandomHand(Dice& dice) : m_dice(dice) {}

    /// Taps a button, with a taste for those that he has seldom tapped.
    QString tap();
    QString tapAnywhere();
    QString type();
    QString slide();
    QString scroll();
    QString pressKey();

private:
    struct Target {
        QQuickItem* item;
        QPoint point;
    };

    /// Up to `count` different items of a class that are in reach.
    std::vector<Target> choose(const char* className, size_t count = 1);
    QPoint anyPoint();

    Dice& m_dice;
    QHash<QString, int> m_taps;
};

} // namespace test
