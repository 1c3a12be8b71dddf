/*
 * Turns a beast's property and type into the text and picture that its views show.
 */
#include "items/beasts/Beast.h"

#include "base/Text.h"
#include "items/bag/BagManage.h"
#include "tables/Skills.h"

namespace HX::beast {

QString describe(const Veltor::v2& property) {
    if (property.index <= 0)
        return {};
    // Values are kept in tenths: 25 reads as +2.5.
    return base::format("{0}+{1}", Excel::Skills::row(property.index).name(), property.value / 10.0);
}

engine::Sprite spriteOf(const Veltor::mythzb& beast) {
    return base::at(engine::find<BagManage>()->logo_sprites_mythzb, beast.type - 1);
}

} // namespace HX::beast
