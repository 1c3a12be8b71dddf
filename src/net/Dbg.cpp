/*
 * Turns a text into one log line: a message method pairs its level with a severity, and the shared
 * print drops the line or stamps and writes it.
 */
#include "net/Dbg.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Patch.h"

#include <mutex>

namespace Veltor {
namespace {

void print(DEBUGLEVEL level, base::log::Severity severity, const QString& text) {
    // Levels compare by their order in the enum: with debugLevel at WARNING (2), an INFO line (1)
    // fails 2 <= 1 and is dropped before a stamp is built. NOLOG (4) is above ERROR (3), so it
    // silences all four methods.
    if (Dbg::debugLevel <= level)
        base::log::write(severity, Dbg::getHead() + text);
}

} // namespace

SCRIPT_CLASS(Dbg)

void Dbg::DEBUG_MSG(const QString& text) {
    PATCHABLE_STATIC(text);
    print(DEBUGLEVEL::DEBUG, base::log::Severity::Info, text);
}

void Dbg::INFO_MSG(const QString& text) {
    PATCHABLE_STATIC(text);
    print(DEBUGLEVEL::INFO, base::log::Severity::Info, text);
}

void Dbg::WARNING_MSG(const QString& text) {
    PATCHABLE_STATIC(text);
    print(DEBUGLEVEL::WARNING, base::log::Severity::Warning, text);
}

void Dbg::ERROR_MSG(const QString& text) {
    PATCHABLE_STATIC(text);
    print(DEBUGLEVEL::ERROR, base::log::Severity::Error, text);
}

QString Dbg::getHead() {
    PATCHABLE_STATIC_R(QString);
    // Local time goes through `tzset`, whose own lock the thread sanitizer cannot see.
    static std::mutex zoneMutex;
    const std::scoped_lock lock(zoneMutex);
    // The clock's seconds become whole milliseconds by rounding: 12.3456 s gives 12346.
    const auto now = QDateTime::fromMSecsSinceEpoch(qRound64(base::clock::unixTime() * 1000));
    return now.toString(u"[yyyy-MM-dd HH:mm:ss zzz] ");
}

void Dbg::profileStart(const QString& name) {
    PATCHABLE_STATIC(name);
}

void Dbg::profileEnd(const QString& name) {
    PATCHABLE_STATIC(name);
}

} // namespace Veltor

#include "moc_Dbg.cpp"
