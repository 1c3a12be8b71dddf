#pragma once

#include "net/transport/EndPoint.h"
#include "net/transport/PacketSenderBase.h"

#include <span>

namespace Veltor {

class NetworkInterfaceKCP;
class Socket;

/// Puts KCP's datagrams on the wire, on the logic thread.
class PacketSenderKCP : public PacketSenderBase {
    Q_GADGET

public:
    explicit PacketSenderKCP(NetworkInterfaceKCP& networkInterface);
    ~PacketSenderKCP() override;

    /// Does nothing: the interface gives streams to KCP, whose output comes to `sendto`.
    bool send(MemoryStream& stream) override;

    bool sendto(std::span<const quint8> packet);

private:
    const std::shared_ptr<Socket> socket_;
    const EndPoint remoteEndPint_;
};

} // namespace Veltor
