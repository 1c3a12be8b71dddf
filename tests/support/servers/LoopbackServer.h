#pragma once

#include "support/servers/Certificate.h"

#include <QSslSocket>
#include <QThread>

#include <functional>

class QTcpServer;

namespace test {

/// Listens on a free loopback port in a thread of its own, so that it answers while the client under test blocks.
class LoopbackServer {
public:
    /// Runs in the server's thread for each new connection, which is ready for `startServerEncryption`.
    using Handler = std::function<void(QSslSocket&)>;

    LoopbackServer(const Certificate& certificate, Handler handler);
    ~LoopbackServer();
    Q_DISABLE_COPY_MOVE(LoopbackServer)

    int port() const { return m_port; }

    /// Runs `action` in the server's thread and waits for it: the way to touch what the handler touches.
    void inThread(const std::function<void()>& action) const;

    /// A copy of something that the server's thread writes.
    template <class T>
    T snapshot(const T& shared) const {
        T copy;
        inThread([&] { copy = shared; });
        return copy;
    }

private:
    QThread m_thread;
    QTcpServer* m_listener; ///< Deleted in its thread, when that ends.
    int m_port = 0;
};

} // namespace test
