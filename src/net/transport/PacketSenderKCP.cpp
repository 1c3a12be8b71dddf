/*
 * Writes the datagrams that KCP puts out to the server's address, and turns a socket error into a
 * close request.
 */
#include "net/transport/PacketSenderKCP.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/stream/MemoryStream.h"
#include "net/transport/NetworkInterfaceKCP.h"
#include "net/transport/Socket.h"

namespace Veltor {

// Socket and address are copied once, so the sender must be made after the interface has stored
// the server's address.
PacketSenderKCP::PacketSenderKCP(NetworkInterfaceKCP& networkInterface)
    : PacketSenderBase(networkInterface.weak_from_this()), socket_(networkInterface.sock()),
      remoteEndPint_(networkInterface.remoteEndPint) {}

PacketSenderKCP::~PacketSenderKCP() {
    Dbg::DEBUG_MSG("PacketSenderKCP::~PacketSenderKCP(), destroyed!");
}

bool PacketSenderKCP::send(MemoryStream& stream) {
    PATCHABLE_R(bool, stream);
    return true;
}

bool PacketSenderKCP::sendto(std::span<const quint8> packet) {
    PATCHABLE_R(bool, packet);
    // KCP calls this through the interface's output callback, so a socket error is caught here
    // rather than thrown through KCP's update or flush.
    try {
        socket_->sendTo(packet, remoteEndPint_);
        return true;
    } catch (const std::exception& error) {
        // A datagram socket has no peer of its own, so the line names none.
        fail(base::format("PacketSenderKCP::sendto(): send data error, disconnect from '{0}'! error = '{1}'",
                          socket_->remoteEndPoint(), error.what()));
        return false;
    }
}

} // namespace Veltor

#include "moc_PacketSenderKCP.cpp"
