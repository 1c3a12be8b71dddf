#pragma once

#include "defs/Records.h"

#include <functional>

/// What the city's queues share: the buildings' levels, the wording of costs and headers, and the paid finish.
namespace HX {

using Missions = std::vector<Veltor::timemission>;

/// The rows of the buildings table.
enum class Building { Academy = 1, Temple, WarMinistry, RelayStation, TrainingGround };

/// The building's entry in the construction queue; idle and at level 0 when the server has sent none.
Veltor::timemission entryOf(Building building);

/// "金钱30000", in the shortage red when the player holds less than that.
QString demandText(const QString& caption, int needed, int held);

/// The header of a panel of upgrades. The monthly card gives a second team.
QString upgradeTeamsText(int running);
/// How many of the queues are taken, as the headers count them.
int busyCountOf(const Missions& missions);
/// How many teams the player may have in training, and how many in armament.
int militaryTeams();

/// Asks in the OK/cancel box that the city's panels share. `onOk` must capture by value.
void confirmInCity(const QString& question, std::function<void()> onOk);
/// Asks whether to finish at once, for silver by the `level` of the work. Whether he has it is left to the server.
void confirmPaidFinish(int level, std::function<void()> finish);

} // namespace HX
