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
    const int baseStar = Excel::Generals::row(general.index).baseStar();
    for (int star = Veltor::lowestStar; StarLogo * badge : starLogos())
        badge->setLevel(star++ == baseStar ? general.maxStar - baseStar + 1 : 0);
}

} // namespace HX

#include "moc_StarDisplay.cpp"
