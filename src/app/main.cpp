/*
 * Takes the program from its arguments to the running event loop. The start-up step sees the
 * arguments first and may end the run with a text and a status; then a display is looked for, and
 * only after that is Qt set up and the game built, shown and run. The display check has to precede
 * QGuiApplication, which aborts the process when it can connect to none.
 */
#include "base/Error.h"
#include "base/Log.h"
#include "platform/Credentials.h"
#include "platform/StartUp.h"
#include "shell/Game.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

namespace {

// A variable that is set but empty counts as missing. QT_QPA_PLATFORM is accepted too, since it
// can choose a platform that needs no display server.
bool hasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// On a screen too low for the window's natural size, opens it smaller.
void fitToScreen(QWindow& window) {
    // Bounding by the present size means the window can shrink but not grow. A 1280x720 window
    // with 1024x768 available gets 973x730 of room, bounded to 973x720, and becomes 973x547.
    const QSize room = window.screen()->availableSize() * 0.95;
    window.resize(window.size().scaled(room.boundedTo(window.size()), Qt::KeepAspectRatio));
}

int play() {
    platform::credentials::attachKeychain();
    shell::Game game;
    fitToScreen(game.stage().window());
    game.stage().window().show();
    game.stage().run();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (const char* argument : std::span(argv, argc))
        arguments.append(QString::fromLocal8Bit(argument));
    if (const auto exit = platform::startUp(arguments)) {
        std::fputs(qUtf8Printable(exit->text), exit->status == 0 ? stdout : stderr);
        return exit->status;
    }
    if (!hasDisplay()) {
        std::fputs("Corvenna needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
        return EXIT_FAILURE;
    }

    qputenv("QSG_RENDER_LOOP", "basic"); // widgets paint themselves, on the thread that owns their state
    const QGuiApplication application(argc, argv);
    base::log::captureQtMessages();
    // Stays a failure unless play() returns, so a start-up that breaks off is reported to the
    // shell.
    int status = EXIT_FAILURE;
    base::guarded("start-up", [&] { status = play(); });
    return status;
}
