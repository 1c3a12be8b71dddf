#pragma once

#include "net/transport/NetworkInterfaceBase.h"

namespace Veltor {

/// A connection over TCP: always to the login server, and to the base server when UDP is not to be used.
class NetworkInterfaceTCP : public NetworkInterfaceBase {
    Q_OBJECT

public:
    void flush() override;

protected:
    std::shared_ptr<Socket> createSocket(base::AddressFamily family) override;
    std::shared_ptr<PacketReceiverBase> createPacketReceiver() override;
    std::shared_ptr<PacketSenderBase> createPacketSender() override;
    void onAsyncConnect(ConnectState& state) const override;
};

} // namespace Veltor
