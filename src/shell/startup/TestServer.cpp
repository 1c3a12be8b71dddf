/*
 * Fills the login form with a test account at one tap, and wipes what the device has saved.
 */
#include "shell/startup/TestServer.h"

#include "platform/Credentials.h"
#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/rw/TextControl.h"
#include "shell/startup/LoginControl.h"

namespace HX {

void TestServer::start() {
    PATCHABLE();
    for (const auto& child : btns->childObjects())
        child->inChildren<engine::Button>()->setText(child->name());
}

void TestServer::toggle() {
    PATCHABLE();
    object().setActive(!object().isActive());
}

void TestServer::changeLogin(engine::Button* button) {
    PATCHABLE(button);
    // Only fills the fields; nothing is saved or sent until the login button is used.
    engine::find<LoginControl>()->fill({base::Ref(button)->name(), test_password});
}

void TestServer::clear() {
    PATCHABLE();
    platform::settings::clear();
    // Removed on its own, since the password is written to the credential store and not to the
    // settings.
    platform::credentials::remove(keys::password);
}

void TestServer::msg(const QString& content) {
    PATCHABLE(content);
}

void TestServer::bindAccountEmail() {
    PATCHABLE();
}

} // namespace HX

#include "moc_TestServer.cpp"
