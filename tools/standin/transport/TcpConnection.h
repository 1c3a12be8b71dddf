#pragma once

#include "standin/transport/Connection.h"
#include "standin/transport/LoopbackSocket.h"

namespace standin {

/// A connection over TCP.
class TcpConnection : public Connection {
public:
    TcpConnection(Service& service, LoopbackSocket socket, quint16 clientPort);

    void serve() override;
    bool isOver() const override { return m_hasClientLeft; }
    int descriptor() const override { return m_socket.descriptor(); }

private:
    void transmit(QByteArrayView bytes) override { m_unsent.append(bytes); }
    void receive();

    LoopbackSocket m_socket;
    QByteArray m_unsent;
    bool m_hasClientLeft = false;
};

} // namespace standin
