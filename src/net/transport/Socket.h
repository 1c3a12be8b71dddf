#pragma once

#include "base/Address.h"
#include "net/transport/EndPoint.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <span>

namespace Veltor {

/// A socket that the logic thread shares with the jobs that wait on it. Every failure throws.
///
/// `close` ends the connection and every wait at once, but the descriptor's number stays taken until the last owner
/// goes, so that no job ever uses a recycled number.
class Socket {
public:
    enum class Kind { Stream, Datagram };

    struct Datagram {
        size_t size;
        EndPoint source;
    };

    Socket(base::AddressFamily family, Kind kind);
    Q_DISABLE_COPY_MOVE(Socket)

    base::AddressFamily family() const { return m_family; }
    bool isConnected() const { return m_isConnected && !m_isClosed; }
    bool isClosed() const { return m_isClosed; }
    /// "address:port" of a stream's peer; empty when it never had one.
    QString remoteEndPoint() const;
    /// 0 until the socket has connected or sent.
    quint16 localPort() const;

    void setBufferSizes(int receiveBytes, int sendBytes);
    void setNoDelay();

    /// These three wait for as long as it takes. `receive` gives 0 at the end of the stream.
    void connect(const EndPoint& peer);
    size_t receive(std::span<quint8> buffer);
    size_t send(std::span<const quint8> bytes);

    /// These two never wait. A datagram for which the system has no room is lost, as on the wire.
    void sendTo(std::span<const quint8> datagram, const EndPoint& peer);
    std::optional<Datagram> receiveFrom(std::span<quint8> buffer);

    /// False when the time ran out.
    bool waitUntilReadable(std::chrono::milliseconds timeout);

    /// Lets bytes that the system already holds reach the peer after `close`, which otherwise drops them.
    void lingerOnClose() { m_lingers = true; }

    /// Ends the connection and makes every use of this socket, present or future, throw. Safe on any thread.
    void close();

private:
    class Descriptor {
    public:
        explicit Descriptor(int number);
        ~Descriptor();
        Q_DISABLE_COPY_MOVE(Descriptor)
        operator int() const { return m_number; }

    private:
        int m_number;
    };

    bool wait(short events, int timeoutMs = -1);
    template <class Transfer>
    size_t whenReady(short events, Transfer transfer);
    template <class Value>
    void setOption(int level, int option, const Value& value);

    base::AddressFamily m_family;
    Descriptor m_socket;
    Descriptor m_wakeUp;
    EndPoint m_peer;
    std::atomic<bool> m_isConnected = false;
    std::atomic<bool> m_isClosed = false;
    std::atomic<bool> m_lingers = false;
};

} // namespace Veltor
