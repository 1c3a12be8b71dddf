#pragma once

#include <QObject>

#include <span>

namespace Veltor {

class MemoryStream;
class MessageReaderBase;
class PacketSenderBase;

/// What stands between the messages and the wire on an encrypted connection.
class EncryptionFilter {
    Q_GADGET

public:
    EncryptionFilter() = default;
    virtual ~EncryptionFilter() = default;
    Q_DISABLE_COPY_MOVE(EncryptionFilter)

    /// Turns the stream's unread bytes into one packet.
    virtual void encrypt(MemoryStream& stream) = 0;

    /// Deciphers in place.
    virtual void decrypt(MemoryStream& stream) = 0;
    virtual void decrypt(std::span<quint8> bytes) = 0;

    /// Encrypts the stream and gives it to the sender.
    virtual bool send(PacketSenderBase& sender, MemoryStream& stream) = 0;

    /// Takes received bytes, cut anywhere, and hands the plain text of each whole packet to the reader, if any.
    /// The bytes may be overwritten. False while part of a packet is held back; throws on a malformed one.
    virtual bool recv(MessageReaderBase* reader, std::span<quint8> bytes) = 0;
};

} // namespace Veltor
