#include "standin/transport/LoopbackSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace standin {
namespace {

constexpr int socketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

int checked(int result, const char* call) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

/// A loopback address, in the form that the socket calls read and fill in.
struct Address {
    explicit Address(quint16 port = 0) : value{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}} {}

    sockaddr* native() { return reinterpret_cast<sockaddr*>(&value); }
    quint16 port() const { return ntohs(value.sin_port); }

    sockaddr_in value;
    socklen_t size = sizeof value;
};

} // namespace

LoopbackSocket::LoopbackSocket(int descriptor) : m_descriptor(descriptor) {}

LoopbackSocket::LoopbackSocket(LoopbackSocket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

LoopbackSocket::~LoopbackSocket() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

LoopbackSocket LoopbackSocket::listening(quint16 port) {
    LoopbackSocket socket = open(SOCK_STREAM);
    socket.enable(SOL_SOCKET, SO_REUSEADDR);
    socket.enable(IPPROTO_TCP, TCP_NODELAY); // accepted sockets inherit it
    socket.bind(port);
    checked(::listen(socket.m_descriptor, SOMAXCONN), "listen");
    return socket;
}

LoopbackSocket LoopbackSocket::forDatagrams() {
    LoopbackSocket socket = open(SOCK_DGRAM);
    socket.bind(0);
    return socket;
}

LoopbackSocket LoopbackSocket::open(int type) {
    return LoopbackSocket(checked(::socket(AF_INET, type | socketFlags, 0), "socket"));
}

void LoopbackSocket::enable(int level, int option) {
    const int on = 1;
    checked(::setsockopt(m_descriptor, level, option, &on, sizeof on), "setsockopt");
}

void LoopbackSocket::bind(quint16 port) {
    Address address(port);
    checked(::bind(m_descriptor, address.native(), address.size), "bind");
}

quint16 LoopbackSocket::port() const {
    Address address;
    checked(::getsockname(m_descriptor, address.native(), &address.size), "getsockname");
    return address.port();
}

std::optional<std::pair<LoopbackSocket, quint16>> LoopbackSocket::accept() {
    Address peer;
    const int accepted = ::accept4(m_descriptor, peer.native(), &peer.size, socketFlags);
    if (accepted < 0)
        return std::nullopt;
    return std::pair(LoopbackSocket(accepted), peer.port());
}

std::optional<std::span<quint8>> LoopbackSocket::receive(std::span<quint8> buffer) {
    const auto size = ::recv(m_descriptor, buffer.data(), buffer.size(), 0);
    if (size > 0)
        return buffer.first(size);
    if (size < 0 && errno == EAGAIN)
        return buffer.first(0);
    return std::nullopt;
}

qsizetype LoopbackSocket::send(QByteArrayView bytes) {
    // A broken connection shows at the next `receive`.
    return std::max<qsizetype>(0, ::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

void LoopbackSocket::endSending() {
    ::shutdown(m_descriptor, SHUT_WR);
}

std::optional<LoopbackSocket::Datagram> LoopbackSocket::receiveDatagram(std::span<quint8> buffer) {
    Address peer;
    const auto size = ::recvfrom(m_descriptor, buffer.data(), buffer.size(), 0, peer.native(), &peer.size);
    if (size < 0)
        return std::nullopt;
    return Datagram{buffer.first(size), peer.port()};
}

void LoopbackSocket::sendDatagram(std::span<const quint8> bytes, quint16 peerPort) {
    Address peer(peerPort);
    ::sendto(m_descriptor, bytes.data(), bytes.size(), 0, peer.native(), peer.size);
}

} // namespace standin
