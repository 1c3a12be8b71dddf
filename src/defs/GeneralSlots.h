#pragma once

#include "defs/Records.h"

namespace Veltor {

/// The star of a general's first stage, `st3`.
inline constexpr int lowestStar = 3;

/// His six star stages, from three stars to eight.
inline std::vector<st> stagesOf(const bd& general) {
    return {general.st3, general.st4, general.st5, general.st6, general.st7, general.st8};
}

/// His troop's weapon and shield, then his own weapon, armour, treasure and mount.
inline std::vector<zb> gearOf(const bd& general) {
    return {general.zbw, general.zbs, general.jlw, general.jls, general.jlbw, general.jlzq};
}

} // namespace Veltor
