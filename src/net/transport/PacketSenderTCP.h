#pragma once

#include "net/transport/PacketSenderBase.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <vector>

namespace Veltor {

class Socket;

/// The send ring of a TCP connection: the logic thread fills it, and a job drains it for as long as it holds bytes.
class PacketSenderTCP : public PacketSenderBase, public std::enable_shared_from_this<PacketSenderTCP> {
    Q_GADGET

public:
    /// How many bytes may wait behind a full ring before the server counts as gone.
    static constexpr size_t maxOverflow = 1024 * 1024;

    PacketSenderTCP(NetworkInterfaceBase& networkInterface, size_t ringSize);
    ~PacketSenderTCP() override;

    bool send(MemoryStream& stream) override;

    /// Waits until the socket has taken every byte, but no longer than `timeout`.
    void waitUntilDrained(std::chrono::milliseconds timeout);

private:
    void _startSend();
    void _asyncSend();
    std::span<const quint8> nextChunk(size_t sent);
    void giveUp();

    size_t space() const;
    template <class Iterator>
    void putInRing(Iterator first, size_t count);

    const std::shared_ptr<Socket> m_socket;

    /// Guards all below. The job reads its chunk without it, since nothing overwrites unsent bytes.
    std::mutex _sendingObj;
    std::vector<quint8> _buffer;
    /// The bytes put into the ring and those handed to the socket, since it was last idle.
    size_t _wpos = 0;
    size_t _spos = 0;
    /// What found no room in the ring, in order.
    std::deque<quint8> m_overflow;
    bool _sending = false;
    /// Bytes were lost, so later ones would only garble the stream.
    bool m_hasFailed = false;
    std::condition_variable m_jobEnded;
};

} // namespace Veltor
