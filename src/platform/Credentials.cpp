#include "platform/Credentials.h"

#include "base/Log.h"
#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace platform::credentials {
namespace {

using namespace std::chrono_literals;

/// Long enough for the player to unlock the keychain.
constexpr auto keychainPatience = 30s;

// All entries share one keychain item, so that they can be loaded before anyone asks for one by name.
QJsonObject entries;
bool isAttached = false;

/// The job deletes itself when it has finished. Each data folder has its own item, as it has its own account name.
template <class Job>
Job* makeJob() {
    auto* job = new Job("Corvenna", QCoreApplication::instance());
    job->setKey(dataFolder());
    job->setInsecureFallback(false);
    return job;
}

void startSaving(QKeychain::Job* job) {
    QObject::connect(job, &QKeychain::Job::finished, job, [job] {
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            base::log::warning("The keychain could not be updated: " + job->errorString());
    });
    job->start();
}

void save() {
    if (!isAttached)
        return;
    if (entries.isEmpty())
        return startSaving(makeJob<QKeychain::DeletePasswordJob>());
    auto* job = makeJob<QKeychain::WritePasswordJob>();
    job->setTextData(QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)));
    startSaving(job);
}

} // namespace

QString read(const QString& entry) {
    return entries.value(entry).toString();
}

void write(const QString& entry, const QString& secret) {
    if (entries.value(entry) == secret)
        return;
    entries.insert(entry, secret);
    save();
}

void remove(const QString& entry) {
    if (!entries.take(entry).isUndefined())
        save();
}

void attachKeychain() {
    QEventLoop loop;
    auto* job = makeJob<QKeychain::ReadPasswordJob>();
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        isAttached = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        entries = QJsonDocument::fromJson(job->textData().toUtf8()).object();
        loop.quit();
    });
    QTimer::singleShot(keychainPatience, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();
    if (!isAttached)
        base::log::info("No keychain service: the password is remembered only until the game ends.");
}

void reset() {
    entries = {};
    isAttached = false;
}

} // namespace platform::credentials
