/*
 * Wraps a socket address of either family: resolve turns a host and port into one through
 * getaddrinfo, and ip and toString turn it back into numeric text through getnameinfo. The address
 * is kept by value, so an EndPoint can be copied and outlives the system's answer list.
 */
#include "net/transport/EndPoint.h"

#include "base/Error.h"
#include "base/Text.h"

#include <QRegularExpression>

#include <netdb.h>

#include <cstring>

namespace Veltor {
namespace {

bool containsDottedQuad(const QString& host) {
    return host.contains(QRegularExpression(
        R"(((?:(?:25[0-5]|2[0-4]\d|((1\d{2})|([1-9]?\d)))\.){3}(?:25[0-5]|2[0-4]\d|((1\d{2})|([1-9]?\d)))))"));
}

std::pair<QString, QString> hostAndPortOf(const EndPoint& point) {
    // The arrays start zeroed, so when getnameinfo fails, as for a default EndPoint of size 0,
    // both strings are empty and toString gives ":".
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    ::getnameinfo(point.native(), point.nativeSize(), host.data(), host.size(), port.data(), port.size(),
                  NI_NUMERICHOST | NI_NUMERICSERV);
    return {host.data(), port.data()};
}

} // namespace

int nativeFamily(base::AddressFamily family) {
    return family == base::AddressFamily::IPv6 ? AF_INET6 : AF_INET;
}

EndPoint::EndPoint(const sockaddr* address, socklen_t size) : m_size(std::min<socklen_t>(size, sizeof m_address)) {
    std::memcpy(&m_address, address, m_size);
}

EndPoint EndPoint::resolve(const QString& host, int port, base::AddressFamily family) {
    if (!std::in_range<quint16>(port))
        throw base::Error(base::format("{0} is not a port", port));

    addrinfo wanted{};
    wanted.ai_family = nativeFamily(family);
    wanted.ai_flags = AI_NUMERICSERV | (containsDottedQuad(host) ? AI_NUMERICHOST : 0);
    addrinfo* answers = nullptr;
    if (const int code = ::getaddrinfo(qUtf8Printable(host), std::to_string(port).c_str(), &wanted, &answers))
        throw base::Error(base::format("cannot resolve {0}: {1}", host, ::gai_strerror(code)));
    // The constructor copies the bytes, so this must come before the list is freed.
    const EndPoint first(answers->ai_addr, answers->ai_addrlen);
    ::freeaddrinfo(answers);
    return first;
}

QString EndPoint::ip() const {
    return hostAndPortOf(*this).first;
}

QString EndPoint::toString() const {
    const auto [host, port] = hostAndPortOf(*this);
    return host + ':' + port;
}

bool EndPoint::operator==(const EndPoint& other) const {
    // Compares raw bytes, so an IPv6 scope counts as well as address and port.
    return m_size == other.m_size && std::memcmp(&m_address, &other.m_address, m_size) == 0;
}

} // namespace Veltor
