#pragma once

#include "defs/Records.h"
#include "engine/SceneObject.h"

#include <array>

/// What the views of mythic beasts share.
namespace HX::beast {

/// A beast's property lines. There are as many slots in which beasts are worn, and they open at the same levels.
inline constexpr std::array lines{&Veltor::mythzb::pro1, &Veltor::mythzb::pro2, &Veltor::mythzb::pro3,
                                  &Veltor::mythzb::pro4, &Veltor::mythzb::pro5};
inline constexpr int lineCount = lines.size();

/// The lord's level from which a line, counted from 0, takes effect.
constexpr int levelOfLine(int line) {
    return 30 + 10 * line;
}

/// "name+2.5"; empty for a line without a property.
QString describe(const Veltor::v2& property);

engine::Sprite spriteOf(const Veltor::mythzb& beast);

} // namespace HX::beast
