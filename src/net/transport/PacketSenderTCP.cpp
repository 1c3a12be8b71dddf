/*
 * Queues outgoing bytes in a ring and lets one background job at a time write them to the TCP
 * socket. `send` fills the ring and puts what does not fit into an overflow, which the job moves
 * into the ring as space appears. `_sendingObj` guards the positions, the overflow and the flags,
 * but is not held during the socket write. After a failure, further bytes are refused.
 */
#include "net/transport/PacketSenderTCP.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/stream/MemoryStream.h"
#include "net/transport/ByteSpan.h"
#include "net/transport/NetworkInterfaceBase.h"
#include "net/transport/Socket.h"
#include "net/transport/SocketJobs.h"

namespace Veltor {

PacketSenderTCP::PacketSenderTCP(NetworkInterfaceBase& networkInterface, size_t ringSize)
    : PacketSenderBase(networkInterface.weak_from_this()), m_socket(networkInterface.sock()), _buffer(ringSize) {}

PacketSenderTCP::~PacketSenderTCP() {
    Dbg::DEBUG_MSG("PacketSenderTCP::~PacketSenderTCP(), destroyed!");
}

bool PacketSenderTCP::send(MemoryStream& stream) {
    PATCHABLE_R(bool, stream);
    const auto bytes = bytesOf(stream.unread());
    if (bytes.empty())
        return true;

    std::unique_lock lock(_sendingObj);
    if (m_hasFailed)
        return false;

    // The job refills the ring as it drains it, so there is space only while nothing waits behind it.
    const auto rest = bytes.subspan(std::min(bytes.size(), space()));
    // Checked before anything is copied, so a message is queued whole or not at all.
    if (m_overflow.size() + rest.size() > maxOverflow) {
        m_hasFailed = true;
        const QString message = base::format("PacketSenderTCP::send(): no space, Please adjust 'SEND_BUFFER_MAX'! "
                                             "data({0}) > space({1}), wpos={2}, spos={3}",
                                             bytes.size(), space(), _wpos, _spos);
        // Released first, so that logging and the close request do not run under the lock.
        lock.unlock();
        fail(message);
        return false;
    }
    // With 6 bytes waiting in a ring of 10 there is space for 3, so a message of 5 puts 3 here and
    // 2 in the overflow.
    putInRing(bytes.begin(), bytes.size() - rest.size());
    m_overflow.insert(m_overflow.end(), rest.begin(), rest.end());

    // A job already running picks up the new bytes in `nextChunk`; a second one would write to the
    // socket alongside it.
    if (!std::exchange(_sending, true)) {
        lock.unlock();
        _startSend();
    }
    return true;
}

void PacketSenderTCP::waitUntilDrained(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_sendingObj);
    m_jobEnded.wait_for(lock, timeout, [this] { return !_sending; });
}

void PacketSenderTCP::_startSend() {
    PATCHABLE();
    socketJobs::start(m_socket, [self = shared_from_this()] { self->_asyncSend(); });
}

void PacketSenderTCP::_asyncSend() {
    if (!m_socket->isConnected()) {
        Dbg::WARNING_MSG("PacketSenderTCP::_asyncSend(): network interface invalid!");
        // Also releases a thread in `waitUntilDrained`, which would otherwise wait out its
        // timeout.
        giveUp();
        return;
    }
    try {
        // The first call books 0 bytes. Later ones book what the socket really took, so a partial
        // write continues where it stopped.
        for (auto chunk = nextChunk(0); !chunk.empty();)
            chunk = nextChunk(m_socket->send(chunk));
    } catch (const std::exception& error) {
        giveUp();
        if (!m_socket->isClosed()) {
            fail(base::format("PacketSenderTCP::_asyncSend(): send data error, disconnect from '{0}'! error = '{1}'",
                              m_socket->remoteEndPoint(), error.what()));
        }
    }
}

/// Books the bytes just sent and gives the next unbroken run of the ring. An empty one ends the job.
std::span<const quint8> PacketSenderTCP::nextChunk(size_t sent) {
    const std::lock_guard lock(_sendingObj);
    _spos += sent;
    const size_t refill = std::min(m_overflow.size(), space());
    putInRing(m_overflow.begin(), refill);
    m_overflow.erase(m_overflow.begin(), m_overflow.begin() + static_cast<ptrdiff_t>(refill));

    // An empty ring has space, so after the refill equal positions mean that the overflow is empty
    // too. `_sending` is cleared under the same lock, so a concurrent `send` either has its bytes
    // seen here or starts a new job.
    if (_spos == _wpos) {
        _spos = _wpos = 0;
        _sending = false;
        m_jobEnded.notify_all();
    }
    // The positions run on past the ring's size. In a ring of 10 with `_spos` 8 and `_wpos` 13,
    // this call gives the 2 bytes up to the end and the next one the 3 at the start.
    const auto toEnd = std::span(_buffer).subspan(_spos % _buffer.size());
    return toEnd.first(std::min(toEnd.size(), _wpos - _spos));
}

void PacketSenderTCP::giveUp() {
    const std::lock_guard lock(_sendingObj);
    m_hasFailed = true;
    _sending = false;
    m_jobEnded.notify_all();
}

size_t PacketSenderTCP::space() const {
    return _buffer.size() - 1 - (_wpos - _spos);
}

// The caller holds the lock and ensures that `count` is at most `space()`, or unsent bytes would
// be overwritten. In a ring of 10 with `_wpos` 8, 5 bytes go as 2 at the end and 3 at the start.
template <class Iterator>
void PacketSenderTCP::putInRing(Iterator first, size_t count) {
    const auto toEnd = std::span(_buffer).subspan(_wpos % _buffer.size());
    const size_t beforeWrap = std::min(count, toEnd.size());
    std::copy_n(first, beforeWrap, toEnd.begin());
    std::copy_n(first + static_cast<ptrdiff_t>(beforeWrap), count - beforeWrap, _buffer.begin());
    _wpos += count;
}

} // namespace Veltor

#include "moc_PacketSenderTCP.cpp"
