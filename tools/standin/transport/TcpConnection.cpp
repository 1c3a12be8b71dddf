#include "standin/transport/TcpConnection.h"

namespace standin {

TcpConnection::TcpConnection(Service& service, LoopbackSocket socket, quint16 clientPort)
    : Connection(service, Transport::Tcp, clientPort), m_socket(std::move(socket)) {}

void TcpConnection::serve() {
    receive();
    if (!m_unsent.isEmpty())
        m_unsent.remove(0, m_socket.send(m_unsent));
    // Only our half is closed: closing both would answer a late request with a reset, which can overtake a kick.
    if (traffic().isClosing && m_unsent.isEmpty())
        m_socket.endSending();
}

void TcpConnection::receive() {
    std::array<quint8, Veltor::MemoryStream::BUFFER_MAX> buffer;
    while (const auto bytes = m_socket.receive(buffer)) {
        if (bytes->empty())
            return;
        take(*bytes);
    }
    m_hasClientLeft = true;
    hangUp();
}

} // namespace standin
