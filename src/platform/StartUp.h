#pragma once

#include <QStringList>

#include <optional>

namespace platform {

/// A reason not to start the game. The text belongs on the standard output when the status is 0, else on the standard
/// error stream; it ends with a line break.
struct EarlyExit {
    int status = 0;
    QString text;
};

/// Reads the command line (the program's name first) and puts the data folder and the configuration in force, or says
/// how to exit instead. Needs no application object, so that --help works without a display.
[[nodiscard]] std::optional<EarlyExit> startUp(const QStringList& arguments);

} // namespace platform
