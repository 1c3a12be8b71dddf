#pragma once

#include "base/Reflection.h"

#include <QString>

namespace base {

/// The numbers are those that patch scripts see, not the operating system's.
enum class AddressFamily { IPv4 = 2, IPv6 = 23 };

/// Where a socket is to connect, and which kind of socket it takes.
struct Address {
    Q_GADGET
    SCRIPT_FIELD(QString, newServerIp)
    SCRIPT_FIELD(base::AddressFamily, mIPType, AddressFamily::IPv4)
};

/// The platform's answer for a host, as "<address>&&ipv4" or "<address>&&ipv6". Ours is always the host and IPv4.
QString describeAddress(const QString& host, const QString& port);

/// The address and family to connect to for a host. Never fails: the fallback is the host itself and IPv4.
Address chooseAddress(const QString& host, const QString& port);

} // namespace base
