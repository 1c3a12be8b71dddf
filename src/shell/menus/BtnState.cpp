/*
 * Keeps a toggle's on/off state in the settings, under a key made from its object's path, so an
 * object with a new path starts afresh.
 */
#include "shell/menus/BtnState.h"

#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/rw/Util.h"

namespace HX {

QString BtnState::key() const {
    PATCHABLE_R(QString);
    return keys::toggleButton(RW::Util::getObjectPath(&object()));
}

bool BtnState::state() const {
    PATCHABLE_R(bool);
    // A toggle never stored counts as on.
    return platform::settings::integer(keys::stateOf(key()), 1) > 0;
}

void BtnState::setState(bool isOn) {
    PATCHABLE(isOn);
    platform::settings::setInteger(keys::stateOf(key()), isOn);
    close_go->setActive(!isOn);
}

} // namespace HX

#include "moc_BtnState.cpp"
