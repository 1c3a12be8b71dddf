#pragma once

#include <QObject>

#include <memory>
#include <span>

namespace Veltor {

class MessageReaderBase;
class NetworkInterfaceBase;
class Socket;

/// Brings the bytes of one connection to its message reader, through the filter if there is one.
class PacketReceiverBase {
    Q_GADGET

public:
    PacketReceiverBase(NetworkInterfaceBase& networkInterface, std::unique_ptr<MessageReaderBase> reader);
    virtual ~PacketReceiverBase();
    Q_DISABLE_COPY_MOVE(PacketReceiverBase)

    /// Null once the interface is gone, which a job may outlive.
    std::shared_ptr<NetworkInterfaceBase> networkInterface() const;

    /// Starts whatever receives in the background.
    virtual void startRecv() {}

    /// Hands on what has arrived. Malformed bytes or a failing handler are logged and end the connection.
    Q_INVOKABLE virtual void process() = 0;

    /// Nothing more is handed on, not even the rest of the bytes at hand.
    void stop();

    qint64 bytesRead() const;

protected:
    bool isStopped() const;
    void handOn(std::span<quint8> bytes);
    /// Gives the connection up after an error on the logic thread.
    void fail(const QString& message);
    void requestClose() const;

    const std::shared_ptr<Socket> m_socket;

private:
    const std::weak_ptr<NetworkInterfaceBase> _networkInterface;
    const std::unique_ptr<MessageReaderBase> _messageReader;
};

} // namespace Veltor
