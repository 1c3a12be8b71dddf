#pragma once

#include "base/Log.h"

#include <QSet>
#include <QStringList>

#include <mutex>

namespace test {

/// Takes the place of the log guard during a long run: it keeps no log, and fails the test once for each different
/// error, with the moves that led to it. A warning from Qt or QML is never tolerated.
class Complaints {
public:
    /// Errors that contain one of the `tolerated` texts pass.
    explicit Complaints(QStringList tolerated);
    ~Complaints();
    Q_DISABLE_COPY_MOVE(Complaints)

    /// Blames what has been logged since the last call on that move.
    void afterMove(const QString& move);

private:
    const QStringList m_tolerated;
    QStringList m_moves;
    QSet<QString> m_reported;
    std::mutex m_mutex;
    QStringList m_fresh;
    base::log::Sink m_formerSink;
};

} // namespace test
