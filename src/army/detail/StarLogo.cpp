/*
 * Keeps the level and draws it as a sprite, or hides the logo at level 0 and below.
 */
#include "army/detail/StarLogo.h"

namespace HX {

void StarLogo::setLevel(int level) {
    PATCHABLE(level);
    m_level = level;
    logo->setActive(level > 0);
    // The sprites count from 0 and levels from 1: with three sprites, level 2 takes index 1 and
    // level 5 takes index 2.
    if (level > 0)
        logo->setSprite(base::at(sprites, std::min<qsizetype>(level, sprites.size()) - 1));
}

} // namespace HX

#include "moc_StarLogo.cpp"
