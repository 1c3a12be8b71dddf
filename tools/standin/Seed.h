#pragma once

#include "defs/Records.h"

/// Sample data made from the tables. Its numbers only have to look right on a screen: there is no balance in them.
namespace standin {

class Player;

/// Fills every table. They fill themselves at first use, which only the main thread may bring about.
void loadTables();

/// A general's record as he is recruited.
Veltor::bd recruit(int number);

/// Gives a general's troop a weapon and a shield that suit his level.
void armTroop(Veltor::bd& general);

/// A beast with five properties; the kinds take turns as `serial` counts up from 0.
Veltor::mythzb sampleBeast(int serial);

/// Gives a player his level and riches, every general, a formation, 500 stacks of items, and beasts.
void seedVeteran(Player& player);

} // namespace standin
