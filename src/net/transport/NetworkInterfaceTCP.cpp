/*
 * Supplies the TCP parts of a connection: a stream socket, a ring-buffered receiver and sender,
 * and a blocking connect step for the job. The configured buffer sizes set both the rings and the
 * socket's own buffers.
 */
#include "net/transport/NetworkInterfaceTCP.h"

#include "net/app/VeltorApp.h"
#include "net/transport/ConnectState.h"
#include "net/transport/PacketReceiverTCP.h"
#include "net/transport/PacketSenderTCP.h"
#include "net/transport/Socket.h"

namespace Veltor {
namespace {

constexpr std::chrono::milliseconds longestFlush(200);

/// A ring keeps one byte free, so a smaller one could carry nothing.
constexpr int minRingSize = 2;

// A configured size of 0 or 1 becomes 2, which leaves room for one byte.
int receiveRingSize() {
    return std::max(VeltorApp::getSingleton()->getInitArgs().getTCPRecvBufferSize(), minRingSize);
}

int sendRingSize() {
    return std::max(VeltorApp::getSingleton()->getInitArgs().getTCPSendBufferSize(), minRingSize);
}

} // namespace

SCRIPT_CLASS(NetworkInterfaceTCP)

void NetworkInterfaceTCP::flush() {
    // Reads `_packetSender` directly, since `usableSender` would make one; with no sender yet,
    // nothing has been sent and there is nothing to wait for.
    if (!valid() || !_packetSender)
        return;
    static_cast<PacketSenderTCP&>(*_packetSender).waitUntilDrained(longestFlush);
    // The wait covers only the ring. Bytes already handed to the socket may still be on their way
    // when it closes.
    _socket->lingerOnClose();
}

std::shared_ptr<Socket> NetworkInterfaceTCP::createSocket(base::AddressFamily family) {
    auto socket = std::make_shared<Socket>(family, Socket::Kind::Stream);
    socket->setBufferSizes(2 * receiveRingSize(), 2 * sendRingSize());
    socket->setNoDelay();
    return socket;
}

std::shared_ptr<PacketReceiverBase> NetworkInterfaceTCP::createPacketReceiver() {
    return std::make_shared<PacketReceiverTCP>(*this, receiveRingSize());
}

std::shared_ptr<PacketSenderBase> NetworkInterfaceTCP::createPacketSender() {
    return std::make_shared<PacketSenderTCP>(*this, sendRingSize());
}

void NetworkInterfaceTCP::onAsyncConnect(ConnectState& state) const {
    state.socket->connect(state.server);
}

} // namespace Veltor

#include "moc_NetworkInterfaceTCP.cpp"
