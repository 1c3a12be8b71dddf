/*
 * Places a general's stars on one of three badges: init clears them all, then gives a level to the
 * one that belongs to his base star.
 */
#include "army/detail/StarDisplay.h"

#include "army/detail/StarLogo.h"
#include "defs/GeneralSlots.h"
#include "tables/Generals.h"

namespace HX {

std::vector<StarLogo*> StarDisplay::starLogos() const {
    PATCHABLE_R(std::vector<StarLogo*>);
    return {StarLogo_6.get(), StarLogo_7.get(), StarLogo_8.get()};
}

void StarDisplay::init(const Veltor::bd& general) {
    PATCHABLE(general);
    for (StarLogo* badge : starLogos())
        badge->setLevel(0);
    const int baseStar = Excel::Generals::row(general.index).baseStar();
    for (int star = Veltor::lowestStar; StarLogo * badge : starLogos()) {
        // The walk starts at lowestStar and goes up one star per badge. The base star itself
        // counts as level 1, so base star 4 with maxStar 6 gives level 3.
        if (star++ == baseStar)
            badge->setLevel(general.maxStar - baseStar + 1);
    }
}

} // namespace HX

#include "moc_StarDisplay.cpp"
