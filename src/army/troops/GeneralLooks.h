#pragma once

#include "defs/Records.h"
#include "engine/SceneObject.h"

/// How a general appears on every screen.
namespace HX {

/// His seal, for an `Icon`: framed by his current star, by the given one, or by his base star.
engine::Sprite portraitOf(const Veltor::bd& general);
engine::Sprite portraitOf(int general, int star);
engine::Sprite portraitOf(int general);

/// The icon of his troop type.
engine::Sprite troopIconOf(int general);

/// Shows `label` with the word for his first duty in its text; hides it when he is free.
void showDuty(engine::SceneObject& label, int general);

} // namespace HX
