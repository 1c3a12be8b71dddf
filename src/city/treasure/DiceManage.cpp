/*
 * Shows the die's faces and, while it spins, changes them at random every few frames.
 */
#include "city/treasure/DiceManage.h"

#include "base/Log.h"
#include "base/Text.h"
#include "shell/rw/Util.h"

namespace HX {

int DiceManage::numDice() const {
    PATCHABLE_R(int);
    // An image whose sprite is not in the list gives 0, since indexOf then returns -1.
    return static_cast<int>(sprites.indexOf(image->sprite())) + 1;
}

void DiceManage::setNumDice(int face) {
    PATCHABLE(face);
    // Faces past the end wrap round, so with six sprites 6 shows face 0. The lower bound of 1
    // avoids a division by zero when there are no sprites.
    image->setSprite(base::at(sprites, face % std::max<qsizetype>(1, sprites.size())));
    base::log::info(base::toText(face));
}

void DiceManage::start() {
    PATCHABLE();
    image = object().get<engine::Image>();
}

void DiceManage::update() {
    PATCHABLE();
    constexpr int flickerTick = 5;
    // The count goes on even while the die rests. In a spin it restarts at 1 and reaches 5 on the
    // fourth update after that.
    if (++randomtick % flickerTick == 0 && israndom) {
        setNumDice(RW::Util::ramdon(1, sprites.size()));
        randomtick = 1;
    }
}

} // namespace HX

#include "moc_DiceManage.cpp"
