/*
 * Gives tests of the login scene access to its form and loader, a way to log in and a search for
 * leaked secrets. `form()` and `loading()` look up their component on each call, so they keep
 * working after a restart.
 */
#pragma once

#include "platform/DataFolder.h"
#include "shell/startup/LoadManage.h"
#include "shell/startup/Loadshow.h"
#include "shell/startup/LoginControl.h"
#include "support/screens/ScreenTest.h"

#include <QDirIterator>

namespace test {

class LoginSceneTest : public GameTest {
protected:
    static base::Ref<HX::LoginControl> form() { return engine::find<HX::LoginControl>(); }
    static base::Ref<HX::LoadManage> loading() { return engine::find<HX::LoadManage>(); }
    static bool isSpinning() { return loading()->loadshow->object().isVisible(); }

    void logInAs(const QString& account, const QString& password = "123456") {
        type(form()->account_input, account);
        type(form()->password_input, password);
        tap("登录");
    }

    /// Whether `secret` is in the log or in a file of the data folder.
    static bool hasLeaked(const QString& secret) {
        // The raw bytes are searched for the UTF-8 form of the secret, so a password that is
        // stored encrypted does not count as leaked.
        for (QDirIterator files(platform::dataFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            if (QFile file(files.next()); file.open(QIODevice::ReadOnly) && file.readAll().contains(secret.toUtf8()))
                return true;
        }
        return wasLogged(secret);
    }
};

} // namespace test
