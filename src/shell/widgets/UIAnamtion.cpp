/*
 * Advances a sprite animation by looking up the current picture in `sprites`, so the pictures must
 * differ: a repeated one would send playback back to its first position.
 */
#include "shell/widgets/UIAnamtion.h"

namespace RW {

int UIAnamtion::frame() const {
    PATCHABLE_R(int);
    return static_cast<int>(sprites.indexOf(image->sprite()));
}

void UIAnamtion::setFrame(int frame) {
    PATCHABLE(frame);
    if (sprites.isEmpty())
        return;
    // Of five pictures, frame 5 wraps to 0. An unknown picture reads as -1, so the next step is
    // also 0.
    const qsizetype position = frame % sprites.size();
    image->setSprite(base::at(sprites, position));
    if (position == sprites.size() - 1)
        object().setActive(isloop);
}

void UIAnamtion::start() {
    PATCHABLE();
    image = object().get<engine::Image>();
}

void UIAnamtion::update() {
    PATCHABLE();
    if (currentTime > frameRate) {
        setFrame(frame() + 1);
        currentTime = 0;
    }
    ++currentTime;
}

} // namespace RW

#include "moc_UIAnamtion.cpp"
