#include "base/Log.h"
#include "support/LogGuard.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // No display, no desktop services, and nothing written to the user's own folders.
    const QTemporaryDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");

    const QGuiApplication application(argc, argv);
    base::log::captureQtMessages();
    testing::UnitTest::GetInstance()->listeners().Append(new test::LogGuard); // GoogleTest owns its listeners
    return RUN_ALL_TESTS();
}
