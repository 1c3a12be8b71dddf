#pragma once

#include "net/filter/Blowfish.h"
#include "net/filter/EncryptionFilter.h"
#include "net/stream/BasicTypes.h"
#include "net/stream/MemoryStream.h"

#include <vector>

namespace Veltor {

/// The packet filter of one connection. A packet is a UINT16 (1 + N), a UINT8 count of padding bytes and N enciphered
/// bytes. Both directions are alike, so a server can use it too.
class BlowfishFilter : public EncryptionFilter {
    Q_GADGET

public:
    static constexpr size_t BLOCK_SIZE = Blowfish::KEYBYTES;
    static constexpr size_t HEADER_SIZE = 3;

    /// With a new random key.
    BlowfishFilter() = default;
    /// With the key that the other end made.
    explicit BlowfishFilter(const QByteArray& key) : _blowfish(key) {}

    Q_INVOKABLE QByteArray key() const;

    void encrypt(MemoryStream& stream) override;
    void decrypt(MemoryStream& stream) override;
    void decrypt(std::span<quint8> bytes) override;
    bool send(PacketSenderBase& sender, MemoryStream& stream) override;
    bool recv(MessageReaderBase* reader, std::span<quint8> bytes) override;

private:
    size_t handOnPackets(MessageReaderBase* reader, std::span<quint8> bytes);

    Blowfish _blowfish;
    /// The start of a packet whose end has not arrived.
    std::vector<quint8> _packet;
    MemoryStream _enctyptStrem;
    /// The count of padding bytes of the packet whose header was read last; 0 once it is handed on.
    UINT8 _padSize = 0;
};

} // namespace Veltor
