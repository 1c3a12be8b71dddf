#pragma once

#include "defs/Records.h"
#include "tables/Items.h"

/// What the item detail and a general's equipment slots both say and ask about a piece of gear.
namespace HX::gear {

/// The item numbers of a piece: its base and its affixes, 0 or less for none. Made of a stack or of a slot's record.
struct Piece {
    Piece(const Veltor::bagitem& stack) : parts{stack.index, stack.index_2, stack.index_3} {}
    Piece(const Veltor::zb& worn) : parts{worn.index, worn.index_2, worn.index_3} {}

    std::array<int, 3> parts;
};

/// The second affix, the first, then the base: "双龙青龙弓".
QString nameOf(const Piece& piece);

/// The bonuses of the base and its affixes: "基础：…", "\n六星：…" and "\n七星：…", each only where there are any.
QString bonusLinesOf(const Piece& piece);

/// What the general wears in that slot.
Veltor::zb wornBy(const Veltor::bd& general, GearSlot slot);

/// Whether the general has the stars and is of the kind that a piece of ordinary gear asks for.
bool suits(const Excel::ItemRow& item, const Veltor::bd& general);

/// The warning before an exclusive piece is put on its owner for good.
QString exclusiveWarning(const Excel::ItemRow& item);

} // namespace HX::gear
