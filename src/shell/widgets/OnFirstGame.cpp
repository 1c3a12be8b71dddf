/*
 * Keeps one number per object name in the platform settings, where 1 or no entry means a first
 * game and 0 does not. Objects of the same name therefore share the flag.
 */
#include "shell/widgets/OnFirstGame.h"

#include "base/Log.h"
#include "platform/Settings.h"
#include "shell/SettingsKeys.h"

namespace RW {

bool OnFirstGame::firstGame() const {
    PATCHABLE_R(bool);
    return platform::settings::integer(HX::keys::firstRun(object().name()), 1) > 0;
}

void OnFirstGame::setFirstGame(bool isFirst) {
    PATCHABLE(isFirst);
    platform::settings::setInteger(HX::keys::firstRun(object().name()), isFirst ? 1 : 0);
}

void OnFirstGame::start() {
    PATCHABLE();
    if (firstGame()) {
        base::log::info(base::format("firstGame:{0}", object().name()));
        onfirstGame.invoke();
    }
    // Raised at every start, and after `onfirstGame` when both apply.
    onStart.invoke();
}

} // namespace RW

#include "moc_OnFirstGame.cpp"
