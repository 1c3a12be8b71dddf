#pragma once

#include "net/transport/EndPoint.h"
#include "net/transport/NetworkInterfaceBase.h"
#include "net/transport/kcp/KCP.h"

namespace Veltor {

/// A connection to the base server over KCP on UDP. Only its hello runs on a pool thread.
class NetworkInterfaceKCP : public NetworkInterfaceBase {
    Q_OBJECT
    /// The conversation id that the server gave in its hello answer; 0 when there is none.
    SCRIPT_FIELD(quint32, connID, 0)
    /// The value of `iclock` at which KCP's next update is due; 0 means at once.
    SCRIPT_FIELD(quint32, nextTickKcpUpdate, 0)

public:
    /// KCP's clock: steady milliseconds, which wrap.
    static quint32 iclock();

    bool valid() const override;
    bool send(MemoryStream& stream) override;
    void process() override;
    void reset() override;
    void close() override;
    void flush() override;

    std::shared_ptr<Deps::KCP> kcp() const;

    EndPoint remoteEndPint;

public Q_SLOTS:
    bool initKCP();
    bool finiKCP();

protected:
    std::shared_ptr<Socket> createSocket(base::AddressFamily family) override;
    std::shared_ptr<PacketReceiverBase> createPacketReceiver() override;
    std::shared_ptr<PacketSenderBase> createPacketSender() override;
    void prepareConnect(ConnectState& state) override;
    void onAsyncConnect(ConnectState& state) const override;
    void onAsyncConnectCB(const ConnectState& state) override;

private:
    void outputKCP(Deps::ByteView datagram);

    std::shared_ptr<Deps::KCP> kcp_;
};

} // namespace Veltor
