/*
 * Uses its two text widgets as the only store of the numbers: the getters parse them and the
 * setters write them. The fill changes only in `setCurrent`, so the total should be set first.
 */
#include "shell/widgets/ProessBar.h"

#include "shell/rw/Util.h"

namespace RW {

int ProessBar::total() const {
    PATCHABLE_R(int);
    return base::parseInt(total_txt->text());
}

void ProessBar::setTotal(int value) {
    PATCHABLE(value);
    total_txt->setNumber(value);
}

int ProessBar::current() const {
    PATCHABLE_R(int);
    return Util::numberIn(current_txt->text());
}

void ProessBar::setCurrent(int value) {
    PATCHABLE(value);
    current_txt->setNumber(std::max(0, std::min(value, total())));
    // With a total of 100, 150 is written as 100 and fills the bar to 1; a total of 0 empties it
    // without dividing.
    image->setFillAmount(total() > 0 ? static_cast<float>(current()) / static_cast<float>(total()) : 0);
}

void ProessBar::update() {
    PATCHABLE();
    if (isupdate)
        setCurrent(current());
}

} // namespace RW

#include "moc_ProessBar.cpp"
