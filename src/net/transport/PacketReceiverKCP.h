#pragma once

#include "net/transport/EndPoint.h"
#include "net/transport/PacketReceiverBase.h"
#include "net/transport/kcp/KCP.h"

namespace Veltor {

class NetworkInterfaceKCP;

/// Polls the socket of a KCP connection on the logic thread, and hands on the messages that KCP puts together.
class PacketReceiverKCP : public PacketReceiverBase {
    Q_GADGET

public:
    /// So that a flood cannot keep a frame from ending.
    static constexpr int maxDatagramsPerPass = 4096;

    explicit PacketReceiverKCP(NetworkInterfaceKCP& networkInterface);
    ~PacketReceiverKCP() override;

    void process() override;

private:
    bool receiveOnce(NetworkInterfaceKCP& owner);

    Deps::Bytes _buffer;
    const std::shared_ptr<Deps::KCP> kcp_;
    const EndPoint m_server;
};

} // namespace Veltor
