#pragma once

#include "platform/lua/Environment.h"

namespace HX {

/// Gives scripts what needs the stage or the event bus: `game.find`, `game.on` and `game.instantiate`.
void addGameFunctions(platform::lua::Environment& lua);

} // namespace HX
