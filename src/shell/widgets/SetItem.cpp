/*
 * Stores a switch in the platform settings under a key made from the object's path in the scene,
 * so renaming or moving the object starts a new entry.
 */
#include "shell/widgets/SetItem.h"

#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/menus/BtnState.h"
#include "shell/rw/Util.h"

namespace HX {

void SetItem::start() {
    PATCHABLE();
    // Brings both buttons in line with the stored state, and writes the default of on when there
    // is none.
    setState(state());
}

QString SetItem::key() const {
    PATCHABLE_R(QString);
    return keys::settingsRow(RW::Util::getObjectPath(&object()));
}

bool SetItem::state() const {
    PATCHABLE_R(bool);
    return platform::settings::integer(keys::stateOf(key()), 1) > 0;
}

void SetItem::setState(bool isOn) {
    PATCHABLE(isOn);
    platform::settings::setInteger(keys::stateOf(key()), isOn);
    open_state->setState(!isOn);
    close_state->setState(isOn);
}

} // namespace HX

#include "moc_SetItem.cpp"
