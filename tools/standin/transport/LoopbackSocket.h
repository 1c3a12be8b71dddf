#pragma once

#include <QByteArrayView>

#include <optional>
#include <span>

namespace standin {

/// A socket on 127.0.0.1, where a port names a peer. Nothing it does waits.
class LoopbackSocket {
public:
    struct Datagram {
        std::span<quint8> bytes;
        quint16 peerPort;
    };

    /// Port 0 takes a free one. Both throw when the port cannot be had.
    static LoopbackSocket listening(quint16 port);
    static LoopbackSocket forDatagrams();

    LoopbackSocket(LoopbackSocket&& other) noexcept;
    ~LoopbackSocket();

    int descriptor() const { return m_descriptor; }
    quint16 port() const;

    /// The next connection that is waiting, and its peer's port.
    std::optional<std::pair<LoopbackSocket, quint16>> accept();
    /// The bytes that were waiting, which may be none; nothing at all once the stream has ended.
    std::optional<std::span<quint8>> receive(std::span<quint8> buffer);
    /// How many of the bytes the system took.
    qsizetype send(QByteArrayView bytes);
    /// Ends the outgoing half of the stream.
    void endSending();

    std::optional<Datagram> receiveDatagram(std::span<quint8> buffer);
    void sendDatagram(std::span<const quint8> bytes, quint16 peerPort);

private:
    explicit LoopbackSocket(int descriptor);
    static LoopbackSocket open(int type);
    void enable(int level, int option);
    void bind(quint16 port);

    int m_descriptor;
};

} // namespace standin
