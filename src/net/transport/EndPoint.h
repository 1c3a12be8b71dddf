#pragma once

#include "base/Address.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace Veltor {

int nativeFamily(base::AddressFamily family);

/// The address and port of a peer.
class EndPoint {
public:
    EndPoint() = default;
    EndPoint(const sockaddr* address, socklen_t size);

    /// The first address of that family for a host name or a literal address. May wait; throws when there is none.
    static EndPoint resolve(const QString& host, int port, base::AddressFamily family);

    QString ip() const;
    /// "address:port".
    QString toString() const;

    const sockaddr* native() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    socklen_t nativeSize() const { return m_size; }

    bool operator==(const EndPoint& other) const;

private:
    sockaddr_storage m_address{};
    socklen_t m_size = 0;
};

} // namespace Veltor
