/*
 * Gathers the log of the running test in one shared record and judges it when the test ends. The
 * sink set at the start fills the record, while tests add the texts that they expect or allow. A
 * mutex guards it because messages may be logged from several threads. Texts match as
 * case-sensitive substrings.
 */
#include "support/LogGuard.h"

#include "base/Log.h"

#include <algorithm>
#include <iostream>
#include <mutex>

namespace test {
namespace {

// Each error is also among `lines`, and each expected text is also among `allowed`.
struct Record {
    QStringList lines;
    QStringList errors;
    QStringList expected;
    QStringList allowed;
};

std::mutex mutex;
Record record;

bool anyContains(const QStringList& lines, const QString& text) {
    return std::ranges::any_of(lines, [&](const QString& line) { return line.contains(text); });
}

} // namespace

// The entry in `allowed` lets the error pass, and the one in `expected` demands that it occurs.
void expectError(const QString& text) {
    const std::scoped_lock lock(mutex);
    record.expected.append(text);
    record.allowed.append(text);
}

void allowError(const QString& text) {
    const std::scoped_lock lock(mutex);
    record.allowed.append(text);
}

QStringList loggedLines() {
    const std::scoped_lock lock(mutex);
    return record.lines;
}

// Takes no lock itself: loggedLines() does, and this mutex cannot be locked twice by one thread.
bool wasLogged(const QString& text) {
    return anyContains(loggedLines(), text);
}

void LogGuard::OnTestStart(const testing::TestInfo&) {
    base::log::setSink([](base::log::Severity severity, const QString& message) {
        const std::scoped_lock lock(mutex);
        record.lines.append(message);
        if (severity == base::log::Severity::Error)
            record.errors.append(message);
    });
}

void LogGuard::OnTestEnd(const testing::TestInfo& test) {
    base::log::setSink({});
    // Leaves an empty record behind, so nothing logged or announced in this test carries over to
    // the next.
    const Record ended = std::exchange(record, {});
    for (const QString& error : ended.errors) {
        if (std::ranges::none_of(ended.allowed, [&](const QString& text) { return error.contains(text); }))
            ADD_FAILURE() << "unexpected error in the log: " << error.toStdString();
    }
    for (const QString& text : ended.expected) {
        if (!anyContains(ended.errors, text))
            ADD_FAILURE() << "no logged error contains: " << text.toStdString();
    }
    constexpr qsizetype shownLines = 30;
    // Comes after the checks above, so that a failure they add also gets the log printed.
    if (test.result()->Failed()) {
        std::cout << "The end of the log:\n"
                  << ended.lines.last(std::min(shownLines, ended.lines.size())).join(u'\n').toStdString() << '\n';
    }
}

} // namespace test

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Prints the bytes 1 and 255 as "01 ff".
void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.toHex(' ').toStdString();
}
