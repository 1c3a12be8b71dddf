/*
 * Serves prepared answers over TLS, looked up by the target in the request line. The answers, the
 * recorded requests and the held replies are shared with the server's thread, so the public
 * methods reach them through inThread or snapshot.
 */
#include "support/servers/HttpsServer.h"

#include "base/Text.h"

namespace test {
namespace {

QByteArray answerOf(int status, const QByteArray& body) {
    const QString head = "HTTP/1.1 {0} Status\r\nContent-Length: {1}\r\nConnection: close\r\n\r\n";
    return base::format(head, status, body.size()).toLatin1() + body;
}

void answer(QSslSocket& socket, const QByteArray& bytes) {
    socket.write(bytes);
    socket.disconnectFromHost();
}

} // namespace

HttpsServer::HttpsServer(const Certificate& certificate)
    : m_server(certificate, [this](QSslSocket& socket) {
          QObject::connect(&socket, &QSslSocket::readyRead, &socket, [this, &socket] { read(socket); });
          socket.startServerEncryption();
      }) {}

QString HttpsServer::url(const QString& target) const {
    return base::format("https://127.0.0.1:{0}{1}", m_server.port(), target);
}

void HttpsServer::serve(const QString& target, const QByteArray& body, int status) {
    serveRaw(target, answerOf(status, body));
}

void HttpsServer::serveRaw(const QString& target, const QByteArray& answer) {
    m_server.inThread([&] { m_answers.insert(target, answer); });
}

void HttpsServer::holdNext(const QString& target) {
    m_server.inThread([&] { m_targetsToHold.append(target); });
}

void HttpsServer::release() {
    m_server.inThread([this] {
        // Emptying the list first means a second release sends nothing twice. A client that has
        // hung up meanwhile leaves a null pointer and is skipped.
        for (const auto& [socket, bytes] : std::exchange(m_held, {})) {
            if (socket)
                answer(*socket, bytes);
        }
    });
}

void HttpsServer::read(QSslSocket& socket) {
    // Peeking leaves an incomplete head in the buffer, to be looked at again when more arrives.
    if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
        return;
    // From "GET /a?b=1 HTTP/1.1" this takes "/a?b=1".
    const QString target = QString::fromUtf8(socket.readAll()).section(u' ', 1, 1);
    m_requests.append(target);
    // Chosen before the hold, so a later serve does not change a held answer. Each holdNext entry
    // is used up by one request.
    const QByteArray bytes = m_answers.value(target, answerOf(404, "not found"));
    if (m_targetsToHold.removeOne(target))
        m_held.emplace_back(&socket, bytes);
    else
        answer(socket, bytes);
}

} // namespace test
