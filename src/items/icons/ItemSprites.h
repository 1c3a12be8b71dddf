#pragma once

#include "engine/SceneObject.h"
#include "tables/ItemId.h"

/// Composes the pictures with which the scene's sprite lists are filled. Screens ask `iconOf` (ItemFamily.h) instead,
/// which reads those lists, so that a patch can replace a picture everywhere at once.
namespace HX {

/// The run of a single item.
constexpr ItemId::Range only(int item) {
    return {item, item};
}

/// The picture that suits the item's family and name, in the frame of its grade, with a character of its name.
/// Troop gear has none of its own.
engine::Sprite composeItemSprite(int item);
/// The same for each item of the runs, in order.
QStringList composeItemSprites(std::initializer_list<ItemId::Range> runs);

/// The grounds of composed weapons, armours and tokens.
QStringList composeBaseSprites();
/// The mythic beasts, in the order of their types.
QStringList composeBeastSprites();

} // namespace HX
