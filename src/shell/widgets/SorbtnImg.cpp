/*
 * Swaps the sprite of the image on its own object to match the selection.
 */
#include "shell/widgets/SorbtnImg.h"

#include "engine/widgets/Image.h"

namespace HX {

void SorbtnImg::setSelect(bool value) {
    PATCHABLE(value);
    object().get<engine::Image>()->setSprite(value ? select : normal);
}

} // namespace HX

#include "moc_SorbtnImg.cpp"
