#pragma once

#include "engine/SceneObject.h"
#include "tables/ItemId.h"

namespace engine {
class Image;
}

namespace HX {

class BagItem;
class DetailBagitemManage;

/// A run of items that are drawn from the same sprite list and offer the same actions.
struct ItemFamily {
    ItemId::Range items;
    /// Looks an item's picture up in the scene's lists.
    engine::Sprite (*sprite)(int item);
    /// Fills the item detail; null where there is nothing to do with such an item.
    void (DetailBagitemManage::*showDetail)() = nullptr;
    /// The method of its own in which the item icon draws this family, if there is one.
    void (BagItem::*drawIcon)() = nullptr;
};

/// Any number has a family: one that is no item has neither picture nor actions.
const ItemFamily& familyOf(int item);

/// The item's picture wherever it is shown; empty when it has none.
engine::Sprite iconOf(int item);

/// Shows the mark of an affix, or hides `mark` when the number is 0 or less.
void showAffixMark(engine::Image& mark, int affix);

} // namespace HX
