/*
 * Shows or hides the background and offers the first callback on the split button, the second on
 * the upgrade button.
 */
#include "army/detail/StarContentControl.h"

namespace HX {

void StarContentControl::setBtnsActive(bool value, Choice nor_callback, Choice spe_callback) {
    PATCHABLE(value, nor_callback, spe_callback);
    bg_btn->setActive(value);
    offer(*fenjie_btn, std::move(nor_callback));
    offer(*upgrade_btn, std::move(spe_callback));
}

void StarContentControl::start() {
    PATCHABLE();
    closeOnBackground();
}

} // namespace HX

#include "moc_StarContentControl.cpp"
