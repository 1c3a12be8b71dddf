#pragma once

#include "net/transport/kcp/KCP.h"
#include "standin/transport/Connection.h"
#include "standin/transport/LoopbackSocket.h"

#include <chrono>
#include <optional>

namespace standin {

/// A KCP conversation on the base server's one UDP socket.
class KcpConnection : public Connection {
public:
    KcpConnection(Service& service, LoopbackSocket& socket, quint16 clientPort, quint32 conversation);

    void input(Deps::ByteView datagram);
    void serve() override;
    bool isOver() const override;

private:
    void transmit(QByteArrayView bytes) override;

    Deps::KCP m_kcp;
    quint32 m_lastHeard;
    std::optional<std::chrono::microseconds> m_hungUpAt;
};

} // namespace standin
