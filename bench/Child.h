#pragma once

#include <QProcess>

namespace bench {

/// Another of the programs in our folder, which runs until this object ends.
class Child {
public:
    /// `loggingRules` turn on Qt's own log categories in it. Throws when it does not start.
    explicit Child(const QString& program, const QStringList& arguments = {}, const QString& loggingRules = {});
    ~Child();
    Q_DISABLE_COPY_MOVE(Child)

    /// Waits for the next line of its output that contains `text`. Throws when it ends or falls silent before that.
    QString awaitLine(const QString& text = {});
    /// Waits for its end, and returns the last `peakMebibytes` seen. Throws when it fails.
    double runToEnd();

    /// What it has written that `awaitLine` has not read.
    QString output();

    /// The most memory that it has held so far; 0 once it has ended.
    double peakMebibytes() const;
    double cpuMilliseconds() const;

private:
    QProcess m_process;
};

} // namespace bench
