/*
 * Shows the component's own object on init; the slots are not touched.
 */
#include "items/incubation/Player_fuhuacontent.h"

#include "items/incubation/FuhuaItem.h"

namespace HX {

void Player_fuhuacontent::init() {
    PATCHABLE();
    object().show();
}

} // namespace HX

#include "moc_Player_fuhuacontent.cpp"
