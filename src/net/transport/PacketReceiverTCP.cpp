/*
 * Moves bytes from a TCP socket to the message reader through a ring shared by two threads. The
 * background job waits for free space, receives into it and advances `_wpos`; `process` on the
 * logic thread hands on what lies between the positions and then advances `_rpos`. When the job
 * ends while the socket is still open, it asks for the connection to be closed.
 */
#include "net/transport/PacketReceiverTCP.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/framing/MessageReaderTCP.h"
#include "net/transport/Socket.h"
#include "net/transport/SocketJobs.h"

#include <thread>

namespace Veltor {
namespace {

// With the pause below, a full ring is waited on for about 1000 * 5 ms = 5 s before the job gives
// up.
constexpr int maxSpaceRetries = 1000;
constexpr std::chrono::milliseconds spaceRetryPause(5);

} // namespace

PacketReceiverTCP::PacketReceiverTCP(NetworkInterfaceBase& networkInterface, size_t ringSize)
    : PacketReceiverBase(networkInterface, std::make_unique<MessageReaderTCP>()), _buffer(ringSize) {}

PacketReceiverTCP::~PacketReceiverTCP() {
    Dbg::DEBUG_MSG("PacketReceiverTCP::~PacketReceiverTCP(), destroyed!");
}

void PacketReceiverTCP::startRecv() {
    PATCHABLE();
    // The job shares ownership, so the ring outlives an interface that drops its receiver while a
    // receive is running.
    socketJobs::start(m_socket, [self = shared_from_this()] { self->_asyncReceive(); });
}

void PacketReceiverTCP::process() {
    PATCHABLE();
    // Both positions are read once; bytes that arrive while handlers run wait for the next call.
    const size_t written = _wpos;
    const size_t read = _rpos;
    if (read == written)
        return;

    const std::span ring(_buffer);
    try {
        // In a ring of 10 with `read` 8 and `written` 3, bytes 8 and 9 go first, then 0 to 2.
        if (read < written) {
            handOn(ring.subspan(read, written - read));
        } else {
            handOn(ring.subspan(read));
            handOn(ring.first(written));
        }
    } catch (const std::exception& error) {
        fail(base::format("PacketReceiverTCP::process: {0}", error.what()));
    }
    // Advanced only after the handlers are done, because the job may overwrite everything before
    // `_rpos` from then on.
    _rpos = written;
}

void PacketReceiverTCP::_asyncReceive() {
    if (!m_socket->isConnected()) {
        Dbg::WARNING_MSG("PacketReceiverTCP::_asyncReceive(): network interface invalid!");
        return;
    }
    try {
        while (receiveOnce()) {
        }
    } catch (const std::exception& error) {
        // Closing the socket on this side also ends a receive with an error, which is then
        // expected and not reported.
        if (!m_socket->isClosed()) {
            Dbg::ERROR_MSG(
                base::format("PacketReceiverTCP::_asyncReceive(): receive error, disconnect from '{0}'! error = '{1}'",
                             m_socket->remoteEndPoint(), error.what()));
        }
    }
    if (!m_socket->isClosed())
        requestClose();
}

/// False when the connection is at its end.
bool PacketReceiverTCP::receiveOnce() {
    const size_t space = awaitSpace();
    if (space == 0)
        return false;
    const size_t count = m_socket->receive(std::span(_buffer).subspan(_wpos, space));
    if (count == 0) {
        Dbg::WARNING_MSG(base::format("PacketReceiverTCP::_asyncReceive(): receive 0 bytes, disconnect from '{0}'!",
                                      m_socket->remoteEndPoint()));
    }
    // Comes after the receive, so the logic thread sees only bytes already in place. The result
    // may equal the ring's size; `_free` wraps it later.
    _wpos += count;
    return count > 0;
}

/// 0 when the logic thread makes no room in time, or closes the socket instead.
size_t PacketReceiverTCP::awaitSpace() {
    for (int retries = 1; !m_socket->isClosed(); ++retries) {
        if (const size_t space = _free())
            return space;
        if (retries > maxSpaceRetries) {
            Dbg::ERROR_MSG("PacketReceiverTCP::_asyncReceive(): no space!");
            break;
        }
        Dbg::WARNING_MSG(base::format(
            "PacketReceiverTCP::_asyncReceive(): waiting for space, Please adjust 'RECV_BUFFER_MAX'! retries={0}",
            retries));
        std::this_thread::sleep_for(spaceRetryPause);
    }
    return 0;
}

/// The room for the next receive, which never crosses the end of the array.
size_t PacketReceiverTCP::_free() {
    const size_t read = _rpos;
    // With `read` at 0 the ring is full here, and wrapping to 0 would make the positions equal,
    // which means empty.
    if (_wpos == _buffer.size()) {
        if (read == 0)
            return 0;
        _wpos = 0;
    }
    // In a ring of 10, `read` 6 and `_wpos` 2 give 3 bytes, one less than the gap so that the
    // positions cannot meet. With `read` 2 and `_wpos` 7, the 3 bytes up to the end are free.
    return read > _wpos ? read - _wpos - 1 : _buffer.size() - _wpos;
}

} // namespace Veltor

#include "moc_PacketReceiverTCP.cpp"
