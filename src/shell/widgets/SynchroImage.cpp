/*
 * Copies the source image's active flag and sprite every frame, falling back at start to its own
 * object's image as destination.
 */
#include "shell/widgets/SynchroImage.h"

namespace HX {

void SynchroImage::start() {
    PATCHABLE();
    if (!destImg)
        destImg = object().get<engine::Image>();
}

void SynchroImage::update() {
    PATCHABLE();
    destImg->setActive(sourceImg->isActive());
    destImg->setSprite(sourceImg->sprite());
}

} // namespace HX

#include "moc_SynchroImage.cpp"
