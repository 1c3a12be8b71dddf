/*
 * Gives blocking calls on a non-blocking descriptor, which another thread can cancel. Each wait
 * polls the socket together with an eventfd. Closing sets a flag and writes to that eventfd, which
 * nobody reads back, so it stays readable and every later wait returns at once and throws
 * ECANCELED. Stream transfers alternate between waiting and trying, while the datagram calls try
 * once and take a full or empty queue as normal.
 */
#include "net/transport/Socket.h"

#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <system_error>

namespace Veltor {
namespace {

// The default argument is evaluated at the call, so nothing that may change errno can stand
// between the failed system call and this one.
[[noreturn]] void throwSystemError(int code = errno) {
    throw std::system_error(code, std::generic_category());
}

bool isTemporary(int code) {
    return code == EAGAIN || code == EINTR;
}

} // namespace

Socket::Descriptor::Descriptor(int number) : m_number(number) {
    // A constructor that throws gets no destructor call, so a negative number never reaches
    // `::close`.
    if (number < 0)
        throwSystemError();
}

Socket::Descriptor::~Descriptor() {
    ::close(m_number);
}

Socket::Socket(base::AddressFamily family, Kind kind)
    : m_family(family),
      m_socket(::socket(nativeFamily(family),
                        (kind == Kind::Stream ? SOCK_STREAM : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      m_wakeUp(::eventfd(0, EFD_CLOEXEC)) {}

QString Socket::remoteEndPoint() const {
    return m_isConnected ? m_peer.toString() : QString();
}

quint16 Socket::localPort() const {
    sockaddr_in6 address{}; // the port lies at the same place in both families
    socklen_t size = sizeof address;
    if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) < 0)
        throwSystemError();
    return ntohs(address.sin6_port);
}

void Socket::setBufferSizes(int receiveBytes, int sendBytes) {
    setOption(SOL_SOCKET, SO_RCVBUF, receiveBytes);
    setOption(SOL_SOCKET, SO_SNDBUF, sendBytes);
}

void Socket::setNoDelay() {
    setOption(IPPROTO_TCP, TCP_NODELAY, 1);
}

void Socket::connect(const EndPoint& peer) {
    if (m_isClosed)
        throwSystemError(ECANCELED);
    if (::connect(m_socket, peer.native(), peer.nativeSize()) < 0 && errno != EINPROGRESS)
        throwSystemError();
    wait(POLLOUT);

    // Writable means only that the attempt is over. SO_ERROR tells how it ended, for instance with
    // ECONNREFUSED.
    int outcome = 0;
    socklen_t size = sizeof outcome;
    if (::getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &outcome, &size) < 0)
        throwSystemError();
    if (outcome != 0)
        throwSystemError(outcome);
    // Stored before the flag, because `remoteEndPoint` reads the peer as soon as it sees the flag
    // set.
    m_peer = peer;
    m_isConnected = true;
}

size_t Socket::receive(std::span<quint8> buffer) {
    return whenReady(POLLIN, [&] { return ::recv(m_socket, buffer.data(), buffer.size(), 0); });
}

// May take fewer bytes than it was given, so the caller must offer the rest again. With
// MSG_NOSIGNAL a vanished peer ends in an EPIPE exception instead of a SIGPIPE.
size_t Socket::send(std::span<const quint8> bytes) {
    return whenReady(POLLOUT, [&] { return ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
}

void Socket::sendTo(std::span<const quint8> datagram, const EndPoint& peer) {
    const auto sent = ::sendto(m_socket, datagram.data(), datagram.size(), 0, peer.native(), peer.nativeSize());
    if (sent < 0 && !isTemporary(errno) && errno != ENOBUFS)
        throwSystemError();
}

std::optional<Socket::Datagram> Socket::receiveFrom(std::span<quint8> buffer) {
    sockaddr_storage source{};
    socklen_t sourceSize = sizeof source;
    auto* address = reinterpret_cast<sockaddr*>(&source);
    const auto size = ::recvfrom(m_socket, buffer.data(), buffer.size(), 0, address, &sourceSize);
    if (size >= 0)
        return Datagram{static_cast<size_t>(size), EndPoint(address, sourceSize)};
    if (!isTemporary(errno))
        throwSystemError();
    return std::nullopt;
}

bool Socket::waitUntilReadable(std::chrono::milliseconds timeout) {
    // A negative timeout would make `poll` wait without limit, so it is answered like zero: false,
    // without a look at the socket.
    return timeout.count() > 0 && wait(POLLIN, static_cast<int>(timeout.count()));
}

void Socket::close() {
    // Set before the eventfd is written, since a woken `wait` tells closure by this flag alone.
    // The exchange lets a second call return without effect.
    if (m_isClosed.exchange(true))
        return;
    // None of these calls can fail on descriptors that we hold open.
    const linger abortive{.l_onoff = !m_lingers, .l_linger = 0};
    ::setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    ::eventfd_write(m_wakeUp, 1);
    // Ends the connection now, whoever still holds this object, and keeps the number taken by something inert.
    ::dup2(m_wakeUp, m_socket);
}

bool Socket::wait(short events, int timeoutMs) {
    std::array watched{pollfd{m_socket, events, 0}, pollfd{m_wakeUp, POLLIN, 0}};
    while (::poll(watched.data(), watched.size(), timeoutMs) < 0) {
        if (errno != EINTR)
            throwSystemError();
    }
    if (m_isClosed)
        throwSystemError(ECANCELED);
    // `poll` also reports POLLERR and POLLHUP unasked, so a broken connection counts as ready and
    // the transfer that follows picks up the error.
    return watched.front().revents != 0;
}

template <class Transfer>
size_t Socket::whenReady(short events, Transfer transfer) {
    // Readiness may be gone by the time of the transfer, for instance when another thread was
    // faster, so EAGAIN leads back to waiting.
    for (;;) {
        wait(events);
        if (const auto count = transfer(); count >= 0)
            return static_cast<size_t>(count);
        if (!isTemporary(errno))
            throwSystemError();
    }
}

template <class Value>
void Socket::setOption(int level, int option, const Value& value) {
    if (::setsockopt(m_socket, level, option, &value, sizeof value) < 0)
        throwSystemError();
}

} // namespace Veltor
