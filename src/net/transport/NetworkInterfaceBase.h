#pragma once

#include "base/Address.h"
#include "base/Reflection.h"

#include <functional>
#include <memory>

namespace Veltor {

class EncryptionFilter;
class MemoryStream;
class PacketReceiverBase;
class PacketSenderBase;
class Socket;

/// One connection to one server: its socket, receiver, sender and filter. It is never used for a second connect.
///
/// Always owned by a `std::shared_ptr`, which is also how the in-event "_closeNetwork" carries it.
class NetworkInterfaceBase : public QObject, public std::enable_shared_from_this<NetworkInterfaceBase> {
    Q_OBJECT
    /// Whether a connect has succeeded and the connection has not been closed since.
    SCRIPT_FIELD(bool, connected, false)

public:
    static constexpr int TCP_PACKET_MAX = 1460;
    static constexpr int UDP_PACKET_MAX = 1472;

    using ConnectCallback = std::function<void(const QString& ip, int port, bool success, const QVariant& userData)>;
    /// What one connect carries to its job and back (ConnectState.h).
    struct ConnectState;

    ~NetworkInterfaceBase() override;

    /// Starts a connect. Its outcome, a failed name lookup included, comes as "onConnectionState" and to `callback`.
    Q_INVOKABLE void connectTo(const QString& ip, int port, Veltor::NetworkInterfaceBase::ConnectCallback callback,
                               const QVariant& userData = {});

    /// Sends the stream's unread bytes; a filter rewrites the stream. Throws unless the interface is valid.
    virtual bool send(MemoryStream& stream);

    std::shared_ptr<Socket> sock() const;
    std::shared_ptr<PacketReceiverBase> packetReceiver() const;
    std::shared_ptr<PacketSenderBase> PacketSender() const;
    std::shared_ptr<EncryptionFilter> fileter() const;
    void setFilter(std::shared_ptr<EncryptionFilter> filter);

    /// How many bytes of messages have been sent and read, before and after the filter. Set against the server's own
    /// counts, they tell whether anything is still under way.
    qint64 bytesSent() const { return m_bytesSent; }
    qint64 bytesRead() const;

    /// Fires "_closeNetwork" for this interface. Safe on any thread.
    void requestClose();

public Q_SLOTS:
    virtual bool valid() const;

    /// Hands what has been received to the message handlers.
    virtual void process();

    /// Drops the connection silently.
    virtual void reset();

    /// Ends the connection and, if there was one, fires "onDisconnected".
    virtual void close();

    /// Gives what has been sent a short while to leave, so that it survives the `reset` or `close` that follows.
    virtual void flush() = 0;

    void _onConnectionState(std::shared_ptr<Veltor::NetworkInterfaceBase::ConnectState> state);

protected:
    NetworkInterfaceBase() = default;

    virtual std::shared_ptr<Socket> createSocket(base::AddressFamily family) = 0;
    virtual std::shared_ptr<PacketReceiverBase> createPacketReceiver() = 0;
    virtual std::shared_ptr<PacketSenderBase> createPacketSender() = 0;

    /// On the logic thread before the job: copies into the state whatever else the job has to know.
    virtual void prepareConnect(ConnectState&) {}
    /// The job, on a pool thread: it may touch nothing but the state. It reports failure in `state.error`.
    virtual void onAsyncConnect(ConnectState& state) const = 0;
    /// On the logic thread after the job, whatever its outcome.
    virtual void onAsyncConnectCB(const ConnectState&) {}

    /// The sender, made at first use. Throws unless the interface is valid.
    PacketSenderBase& usableSender();

    std::shared_ptr<Socket> _socket;
    std::shared_ptr<PacketReceiverBase> _packetReceiver;
    std::shared_ptr<PacketSenderBase> _packetSender;
    std::shared_ptr<EncryptionFilter> _filter;
    qint64 m_bytesSent = 0;

private:
    void _asyncConnect(ConnectState& state) const;
    static void _asyncConnectCB(const std::shared_ptr<ConnectState>& state);
    void forgetConnection();
    /// Forgets the socket, the receiver and the sender.
    void dropSocket();
};

} // namespace Veltor
