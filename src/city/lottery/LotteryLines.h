#pragma once

#include "defs/Records.h"

#include <QStringList>

/// Turns the server's records of lottery wins into text. A record of an unknown prize is logged and left out.
namespace HX::lottery {

/// A record's `zhandouli` is the item won, and its `jifen` the time of the win.
using Wins = std::vector<Veltor::zhandouliRanking>;

/// The player announces new wins like any other ranking; the first name is left for patches to fire.
inline constexpr const char* changeEvents[] = {"onUpgdate_lottery_jingongdian", "onUpgdate_zhandouliRankings"};

/// For each day a heading, a line for each of its winners, and a blank line.
QStringList winnersByDay(const Wins& wins);

/// For each rare prize, how often it has been won and by whom.
QStringList rarePrizes(const Wins& wins);

} // namespace HX::lottery
