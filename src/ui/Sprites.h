#pragma once

#include "engine/SceneObject.h"

#include <QImage>

/// The game's pictures. A sprite's name is either that of a file in sprites/ ("troop/bow"), or a recipe:
///
///     "tile:item/sword:4:青"   an item: a picture in the frame of a grade, with a character of its name
///     "seal:关:5"              a general: his surname on a seal, framed by his stars
///     "word:返回"              a caption
namespace ui {

/// `grade` runs from 1 (green) to 5 (red); any other gives a bronze frame. `character` may be empty.
engine::Sprite tileSprite(const engine::Sprite& picture, int grade, const QString& character = {});
engine::Sprite sealSprite(const QString& generalName, int stars);
engine::Sprite wordSprite(const QString& caption);

/// Draws a sprite as large as fits `size`. Throws when there is no such sprite.
QImage drawSprite(const engine::Sprite& sprite, QSize size);

} // namespace ui
