#pragma once

#include <QString>

#include <functional>

/// The device log. Safe to use from any thread.
namespace base::log {

enum class Severity { Info, Warning, Error };

void write(Severity severity, const QString& message);

inline void info(const QString& message) {
    write(Severity::Info, message);
}
inline void warning(const QString& message) {
    write(Severity::Warning, message);
}
inline void error(const QString& message) {
    write(Severity::Error, message);
}

/// Where lines go. The default sink prints them on the standard error stream.
using Sink = std::function<void(Severity, const QString&)>;

/// Installs `sink` (an empty one restores the default) and returns the one it replaces.
Sink setSink(Sink sink);

/// Sends Qt's own messages here. Its warnings, which include every QML warning, count as errors.
void captureQtMessages();

} // namespace base::log
