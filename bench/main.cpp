/*
 * Sets up a closed-off environment for Qt, then runs the chosen benchmarks with `Verdicts` as
 * their reporter. The variables must be set before the application object is made, since Qt
 * chooses its platform plugin there.
 */
#include "base/Error.h"
#include "base/Log.h"
#include "bench/Verdicts.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    // Takes the library's own flags out of `argv`, so what remains is unknown and refused.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    // No display, no desktop services, and nothing written to the user's own folders. The children inherit all this.
    const QTemporaryDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");

    const QGuiApplication application(argc, argv);
    base::log::captureQtMessages();
    base::log::setSink([](base::log::Severity severity, const QString& message) {
        if (severity == base::log::Severity::Error)
            std::fprintf(stderr, "error: %s\n", qUtf8Printable(message));
    });

    bench::Verdicts verdicts;
    // A missed figure is only printed; it does not change the exit status.
    const bool ran = base::guarded("benchmark", [&] { benchmark::RunSpecifiedBenchmarks(&verdicts); });
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}
