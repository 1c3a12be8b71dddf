#pragma once

#include "base/Reflection.h"

#include <QString>

namespace Veltor {

/// The settings of the client application, fixed when it is created.
struct VeltorArgs {
    Q_GADGET

public:
    /// What the client says it is at every login.
    enum CLIENT_TYPE : qint32 {
        CLIENT_TYPE_MOBILE = 1,
        CLIENT_TYPE_WIN = 2,
        CLIENT_TYPE_LINUX = 3,
        CLIENT_TYPE_MAC = 4,
        CLIENT_TYPE_BROWSER = 5,
        CLIENT_TYPE_BOTS = 6,
        CLIENT_TYPE_MINI = 7,
    };
    Q_ENUM(CLIENT_TYPE)

    enum NETWORK_ENCRYPT_TYPE : qint32 { ENCRYPT_TYPE_NONE = 0, ENCRYPT_TYPE_BLOWFISH = 1 };
    Q_ENUM(NETWORK_ENCRYPT_TYPE)

    /// The login server: an IPv4 address or a host name, and its TCP port.
    SCRIPT_FIELD(QString, ip, "127.0.0.1")
    SCRIPT_FIELD(qint32, port, 20013)
    SCRIPT_FIELD(CLIENT_TYPE, clientType, CLIENT_TYPE_MINI)
    SCRIPT_FIELD(NETWORK_ENCRYPT_TYPE, networkEncryptType, ENCRYPT_TYPE_NONE)
    /// Whether the base server is reached over TCP even when it offers a UDP port.
    SCRIPT_FIELD(bool, forceDisableUDP, false)
    /// Seconds between the client's heartbeats; below 1 there are none.
    SCRIPT_FIELD(qint32, serverHeartbeatTick, 15)

    /// Milliseconds between two reports of the player's position.
    SCRIPT_FIELD(qint32, syncPlayerMS, 100)
    /// Whether the server may name an entity by a one-byte alias.
    SCRIPT_FIELD(bool, useAliasEntityID, true)
    /// Whether every property hook of a new entity runs once.
    SCRIPT_FIELD(bool, isOnInitCallPropertysSetMethods, true)

    /// The TCP rings, in bytes.
    SCRIPT_FIELD(quint32, TCP_SEND_BUFFER_MAX, 1460)
    SCRIPT_FIELD(quint32, TCP_RECV_BUFFER_MAX, 1460)
    /// The KCP windows, in segments.
    SCRIPT_FIELD(quint32, UDP_SEND_BUFFER_MAX, 128)
    SCRIPT_FIELD(quint32, UDP_RECV_BUFFER_MAX, 128)

    /// Whether the client logic gets a thread of its own, and that thread's passes per second.
    SCRIPT_FIELD(bool, isMultiThreads, false)
    SCRIPT_FIELD(qint32, threadUpdateHZ, 10)

    /// Values agreed with the server. The defaults are placeholders, which only the stand-in servers share.
    SCRIPT_FIELD(QString, serverProtocolMD5, "0123456789ABCDEF0123456789ABCDEF")
    SCRIPT_FIELD(QString, serverEntitydefMD5, "FEDCBA9876543210FEDCBA9876543210")
    SCRIPT_FIELD(QString, UDP_HELLO, "00112233445566778899aabbccddeeff")
    SCRIPT_FIELD(QString, UDP_HELLO_ACK, "ffeeddccbbaa99887766554433221100")

    /// The password that the client holds until a login or an account creation gives it one.
    SCRIPT_FIELD(QString, defaultPassword)

    Q_INVOKABLE qint32 getTCPRecvBufferSize() const;
    Q_INVOKABLE qint32 getTCPSendBufferSize() const;
    Q_INVOKABLE qint32 getUDPRecvBufferSize() const;
    Q_INVOKABLE qint32 getUDPSendBufferSize() const;

    bool operator==(const VeltorArgs&) const = default;
};

} // namespace Veltor
