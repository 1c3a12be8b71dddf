/*
 * Runs a TCP listener in its own thread and hands each accepted socket, with certificate and key
 * set, to the handler there. Starting the encryption is left to the handler. Other threads get in
 * through inThread.
 */
#include "support/servers/LoopbackServer.h"

#include <QTcpServer>

namespace test {
namespace {

class Listener : public QTcpServer {
public:
    Listener(const Certificate& certificate, LoopbackServer::Handler handler)
        : m_certificate(certificate.certificate()), m_key(certificate.key()), m_handler(std::move(handler)) {}

private:
    void incomingConnection(qintptr descriptor) override {
        // Created in the server's thread as the listener's child, so it is deleted with the
        // listener unless it disconnects earlier.
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        m_handler(*socket);
    }

    QSslCertificate m_certificate;
    QSslKey m_key;
    LoopbackServer::Handler m_handler;
};

} // namespace

LoopbackServer::LoopbackServer(const Certificate& certificate, Handler handler)
    : m_listener(new Listener(certificate, std::move(handler))) {
    m_listener->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_listener, &QObject::deleteLater);
    m_thread.start();
    // Waits for the listener, so the port is known when the constructor returns.
    inThread([this] {
        m_listener->listen(QHostAddress::LocalHost);
        m_port = m_listener->serverPort();
    });
}

LoopbackServer::~LoopbackServer() {
    m_thread.quit();
    m_thread.wait();
}

void LoopbackServer::inThread(const std::function<void()>& action) const {
    // Blocks until the action has run, so calling it from the server's own thread would deadlock.
    QMetaObject::invokeMethod(m_listener, action, Qt::BlockingQueuedConnection);
}

} // namespace test
