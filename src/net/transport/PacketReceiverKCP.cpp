/*
 * Receives datagrams on the logic thread, feeds those from the server to KCP and hands on the
 * messages it completes. A pass ends when the socket has nothing more, the reader is stopped, a
 * datagram is empty or refused, or the limit is reached.
 */
#include "net/transport/PacketReceiverKCP.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/framing/MessageReaderKCP.h"
#include "net/transport/NetworkInterfaceKCP.h"
#include "net/transport/Socket.h"

namespace Veltor {
namespace {

/// More than any datagram holds.
constexpr size_t bufferSize = 65'583;

} // namespace

PacketReceiverKCP::PacketReceiverKCP(NetworkInterfaceKCP& networkInterface)
    : PacketReceiverBase(networkInterface, std::make_unique<MessageReaderKCP>()), _buffer(bufferSize),
      kcp_(networkInterface.kcp()), m_server(networkInterface.remoteEndPint) {}

PacketReceiverKCP::~PacketReceiverKCP() {
    Dbg::DEBUG_MSG("PacketReceiverKCP::~PacketReceiverKCP(), destroyed!");
}

void PacketReceiverKCP::process() {
    PATCHABLE();
    // Held for the whole pass, since a message handler may release the last other reference to the
    // interface.
    const auto owner = std::static_pointer_cast<NetworkInterfaceKCP>(networkInterface());
    try {
        for (int count = 0; owner && count < maxDatagramsPerPass; ++count) {
            if (isStopped() || !receiveOnce(*owner))
                return;
        }
    } catch (const std::exception& error) {
        fail(base::format("PacketReceiverKCP::process: {0}", error.what()));
    }
}

/// Whether the pass may go on.
bool PacketReceiverKCP::receiveOnce(NetworkInterfaceKCP& owner) {
    const auto datagram = m_socket->receiveFrom(_buffer);
    if (!datagram)
        return false;
    // A datagram from elsewhere is skipped without ending the pass, but it counts towards the
    // limit.
    if (datagram->source != m_server)
        return true;
    if (datagram->size == 0) {
        Dbg::WARNING_MSG("PacketReceiverKCP::_asyncReceive(): KCP Receive <= 0!");
        return false;
    }

    // Makes the next `process` of the interface update KCP at once, so that acknowledgements do
    // not wait for the old due time.
    owner.nextTickKcpUpdate = 0;
    if (!kcp_->input(std::span(_buffer).first(datagram->size), NetworkInterfaceKCP::iclock())) {
        // What it took in before the bad segment waits in KCP for the next datagram that it accepts.
        Dbg::WARNING_MSG(base::format("PacketReceiverKCP::_asyncReceive(): KCP Input get {0}!", datagram->size));
        return false;
    }
    // One datagram can complete several messages, for instance when it fills a gap before segments
    // that came early.
    while (auto message = kcp_->receive())
        handOn(*message);
    return true;
}

} // namespace Veltor

#include "moc_PacketReceiverKCP.cpp"
