/*
 * Passes each line to the installed sink, or to stderr when there is none. Writing and swapping
 * share one lock, so no other thread can replace a sink while it runs.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace base::log {
namespace {

struct Output {
    // Recursive, because a sink may itself log, or set off a Qt message that comes back here, on
    // the thread that already holds the lock.
    std::recursive_mutex mutex;
    Sink sink;
};

Output& output() {
    // Never destroyed: a socket thread may still log while the process exits.
    static auto* instance = new Output;
    return *instance;
}

const char* prefixOf(Severity severity) {
    switch (severity) {
    case Severity::Warning: return "warning: ";
    case Severity::Error: return "error: ";
    default: return "";
    }
}

} // namespace

void write(Severity severity, const QString& message) {
    const std::scoped_lock lock(output().mutex);
    if (output().sink)
        output().sink(severity, message);
    else
        std::fprintf(stderr, "%s%s\n", prefixOf(severity), qUtf8Printable(message));
}

Sink setSink(Sink sink) {
    const std::scoped_lock lock(output().mutex);
    return std::exchange(output().sink, std::move(sink));
}

void captureQtMessages() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        write(type == QtDebugMsg || type == QtInfoMsg ? Severity::Info : Severity::Error, message);
    });
}

} // namespace base::log
