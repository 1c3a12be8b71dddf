#pragma once

#include <QObject>

#include <memory>

namespace Veltor {

class MemoryStream;
class NetworkInterfaceBase;

/// Takes the outgoing bytes of one connection to its socket.
class PacketSenderBase {
    Q_GADGET

public:
    explicit PacketSenderBase(std::weak_ptr<NetworkInterfaceBase> networkInterface);
    virtual ~PacketSenderBase() = default;
    Q_DISABLE_COPY_MOVE(PacketSenderBase)

    /// Null once the interface is gone, which a job may outlive.
    std::shared_ptr<NetworkInterfaceBase> networkInterface() const;

    /// Copies the stream's unread bytes for sending. False when they are refused.
    virtual bool send(MemoryStream& stream) = 0;

protected:
    /// Logs why the connection cannot go on and has it closed. Safe on any thread.
    void fail(const QString& message) const;

private:
    const std::weak_ptr<NetworkInterfaceBase> _networkInterface;
};

} // namespace Veltor
