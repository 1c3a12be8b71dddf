/*
 * Collects logged errors through a sink of its own and turns them into test failures after each
 * move. Qt's warnings are routed into the same log under a prefix. The sink stores lines under a
 * mutex, and afterMove() empties the store and reports each kind once.
 */
#include "sturdiness/Complaints.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr char fromQt[] = "Qt warns: ";
constexpr int movesShown = 8;

} // namespace

Complaints::Complaints(QStringList tolerated) : m_tolerated(std::move(tolerated)) {
    m_formerSink = base::log::setSink([this](base::log::Severity severity, const QString& line) {
        const auto isInLine = [&](const QString& text) { return line.contains(text); };
        if (severity != base::log::Severity::Error)
            return;
        // The prefix is tested first, so a tolerated text cannot excuse a warning from Qt.
        if (line.startsWith(fromQt) || std::ranges::none_of(m_tolerated, isInLine)) {
            const std::scoped_lock lock(m_mutex);
            m_fresh.append(line);
        }
    });
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            base::log::error(fromQt + message);
    });
}

Complaints::~Complaints() {
    base::log::captureQtMessages();
    base::log::setSink(m_formerSink);
    // Reports errors that arrived after the last move.
    afterMove("the end");
}

void Complaints::afterMove(const QString& move) {
    static const QRegularExpression number(R"(-?\d+)");
    m_moves.append(move);
    if (m_moves.size() > movesShown)
        m_moves.removeFirst();

    const std::scoped_lock lock(m_mutex);
    for (const QString& error : std::exchange(m_fresh, {})) {
        // Without its numbers, "row 3" and "row 12" count as one kind.
        const QString kind = QString(error).remove(number);
        if (!m_reported.contains(kind))
            ADD_FAILURE() << error.toStdString() << "\n    " << m_moves.join("\n    ").toStdString();
        m_reported.insert(kind);
    }
}

} // namespace test
