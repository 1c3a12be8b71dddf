#include "platform/Http.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/Config.h"
#include "platform/MainThread.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

namespace platform::http {
namespace {

std::optional<QNetworkAccessManager> shared;
QString caFileInUse;

QNetworkAccessManager& manager() {
    if (!shared) {
        shared.emplace();
        qAddPostRoutine(closeAll); // its thread must end while the application still exists
    }
    // A connection that is kept open goes on trusting what it trusted when it was made.
    if (std::exchange(caFileInUse, config().tls.caFile) != config().tls.caFile)
        shared->clearConnectionCache();
    return *shared;
}

QNetworkRequest requestFor(const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (const QString& caFile = config().tls.caFile; !caFile.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(caFile));
        request.setSslConfiguration(tls);
    }
    return request;
}

Response responseOf(QNetworkReply& reply) {
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return {0, {}, "no answer in time"};

    Response response{reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply.readAll(), {}};
    if (response.status != 0 && response.status / 100 != 2)
        response.error = base::format("HTTP status {0}", response.status);
    else if (reply.error() != QNetworkReply::NoError)
        response.error = reply.errorString();
    return response;
}

/// Qt takes a second error of one reply for an internal fault, and an abort counts as one. So a reply that has failed
/// is left to finish, and an aborted one is deleted before a failure that is on its way can reach it.
void abandon(QNetworkReply* reply) {
    if (reply->error() != QNetworkReply::NoError)
        return;
    reply->abort();
    delete reply;
}

} // namespace

void closeAll() {
    if (shared)
        qRemovePostRoutine(closeAll);
    shared.reset();
    caFileInUse.clear();
}

void get(const QString& address, QObject* owner, Completion done, std::chrono::milliseconds timeout) {
    const QUrl url(address);
    if (url.scheme() != u"http" && url.scheme() != u"https")
        return post(owner, [done] { done({0, {}, "not an http or https address"}); });

    QNetworkReply* reply = manager().get(requestFor(url));
    QObject::connect(reply, &QNetworkReply::finished, owner,
                     [reply, done] { base::guarded("download", [&] { done(responseOf(*reply)); }); });
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(
        owner, &QObject::destroyed, reply, [reply] { abandon(reply); }, Qt::QueuedConnection);
    QTimer::singleShot(timeout, reply, &QNetworkReply::abort);
}

} // namespace platform::http
