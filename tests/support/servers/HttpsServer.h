#pragma once

#include "support/servers/LoopbackServer.h"

#include <QMap>
#include <QPointer>

namespace test {

/// An HTTPS server on loopback. The client accepts it after `Certificate::usual().trust()`.
/// A target is the path with its query, "/main/test/util.lua.txt"; one that is not served gets status 404.
class HttpsServer {
public:
    explicit HttpsServer(const Certificate& certificate = Certificate::usual());

    /// "https://127.0.0.1:<port>" followed by `target`.
    QString url(const QString& target = {}) const;

    void serve(const QString& target, const QByteArray& body, int status = 200);
    /// Answers with exactly these bytes and closes.
    void serveRaw(const QString& target, const QByteArray& answer);

    /// The next request for `target` gets what is served at that moment, but only on `release`.
    void holdNext(const QString& target);
    void release();

    /// The targets asked for so far, in order.
    QStringList requests() const { return m_server.snapshot(m_requests); }

private:
    void read(QSslSocket& socket);

    QMap<QString, QByteArray> m_answers;
    QStringList m_requests;
    QStringList m_targetsToHold;
    std::vector<std::pair<QPointer<QSslSocket>, QByteArray>> m_held;
    LoopbackServer m_server; ///< Last, so that its thread ends before the rest goes.
};

} // namespace test
