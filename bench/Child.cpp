/*
 * Starts a program from our own folder as a child process, reads what it prints and measures its
 * memory and processor time. The constructor returns only once the process runs; `awaitLine` and
 * `runToEnd` then block on it, and the destructor kills whatever still runs. The two probes go by
 * the live process id, so take them before the child ends.
 */
#include "bench/Child.h"

#include "base/Error.h"
#include "base/Text.h"
#include "bench/Stopwatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace bench {

Child::Child(const QString& program, const QStringList& arguments, const QString& loggingRules) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", loggingRules);
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    m_process.setProcessEnvironment(environment);
    // Qt's log goes to stderr, while reads here take standard output: without the merge
    // `awaitLine` would not see a log line.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QDir(QCoreApplication::applicationDirPath()).filePath(program), arguments);
    if (!m_process.waitForStarted())
        throw base::Error(base::format("{0} does not start: {1}", program, m_process.errorString()));
}

Child::~Child() {
    m_process.kill();
    m_process.waitForFinished();
}

QString Child::awaitLine(const QString& text) {
    while (m_process.canReadLine() || m_process.waitForReadyRead()) {
        // Data can arrive in the middle of a line; the rest is waited for, so that `text` is not
        // missed by being split.
        if (!m_process.canReadLine())
            continue;
        if (const QString line = QString::fromUtf8(m_process.readLine()); line.contains(text))
            return line.trimmed();
    }
    throw base::Error(base::format("{0} never says \"{1}\"", m_process.program(), text));
}

QString Child::output() {
    return QString::fromUtf8(m_process.readAll());
}

double Child::runToEnd() {
    // Polled: the peak that the system reports at a child's end also covers what its parent held at the fork.
    constexpr int pollMilliseconds = 10;
    double peak = 0;
    // Each timeout of `waitForFinished` gives one sample, so a rise within the last 10 ms can go
    // unseen.
    while (m_process.state() == QProcess::Running && !m_process.waitForFinished(pollMilliseconds))
        peak = std::max(peak, peakMebibytes());
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        throw base::Error(m_process.program() + " fails");
    return peak;
}

double Child::peakMebibytes() const {
    static const QRegularExpression peak(R"(VmHWM:\s*(\d+) kB)");
    QFile status(base::format("/proc/{0}/status", m_process.processId()));
    if (!status.open(QFile::ReadOnly))
        return 0;
    // The kernel counts in kB: 204800 becomes 200 MiB. Without a match the capture is empty and
    // the result 0.
    return peak.match(QString::fromUtf8(status.readAll())).captured(1).toDouble() / 1024;
}

double Child::cpuMilliseconds() const {
    clockid_t clock{};
    if (clock_getcpuclockid(static_cast<pid_t>(m_process.processId()), &clock) != 0)
        throw base::Error(m_process.program() + " has ended");
    return millisecondsOn(clock);
}

} // namespace bench
