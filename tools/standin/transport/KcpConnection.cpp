#include "standin/transport/KcpConnection.h"

#include "base/Clock.h"
#include "net/transport/ByteSpan.h"

namespace standin {
namespace {

/// UDP has no goodbye: a client that has missed several heartbeats is taken to be gone.
constexpr int longestSilenceMs = 120'000;
/// How long a conversation is kept after the hang-up, so that its last words can be repeated.
constexpr std::chrono::seconds linger{5};

/// The one time that is not `base::clock`'s: a lost datagram must be repeated even while a test holds the clock still.
quint32 wireClock() {
    using namespace std::chrono;
    return static_cast<quint32>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

KcpConnection::KcpConnection(Service& service, LoopbackSocket& socket, quint16 clientPort, quint32 conversation)
    : Connection(service, Transport::Kcp, clientPort),
      m_kcp(conversation,
            [&socket, clientPort](Deps::ByteView datagram) { socket.sendDatagram(datagram, clientPort); }),
      m_lastHeard(wireClock()) {}

void KcpConnection::input(Deps::ByteView datagram) {
    if (m_kcp.input(datagram, wireClock()))
        m_lastHeard = wireClock();
    while (auto message = m_kcp.receive())
        take(*message);
}

void KcpConnection::serve() {
    m_kcp.flush(wireClock());
    if (traffic().isClosing && !m_hungUpAt)
        m_hungUpAt = base::clock::steady();
}

bool KcpConnection::isOver() const {
    if (m_hungUpAt && base::clock::steady() - *m_hungUpAt > linger)
        return true;
    return Deps::ahead(wireClock(), m_lastHeard) > longestSilenceMs;
}

void KcpConnection::transmit(QByteArrayView bytes) {
    m_kcp.send(Veltor::bytesOf(bytes));
}

} // namespace standin
