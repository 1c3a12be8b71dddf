/*
 * Shows or hides the popup by its background button and hands each choice to its own button.
 */
#include "army/detail/ZBcontonContronl.h"

namespace HX {

void ZBcontonContronl::setBtnsActive(bool value, Choice nor_callback, Choice spe_callback) {
    PATCHABLE(value, nor_callback, spe_callback);
    // Has to come before both offers, which read this state to decide whether the choice is added.
    bg_btn->setActive(value);
    offer(*nor_btn, std::move(nor_callback));
    offer(*spe_btn, std::move(spe_callback));
}

void ZBcontonContronl::start() {
    PATCHABLE();
    closeOnBackground();
}

} // namespace HX

#include "moc_ZBcontonContronl.cpp"
