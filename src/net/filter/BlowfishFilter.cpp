/*
 * Wraps outgoing messages in enciphered packets and takes incoming ones apart. A packet is a
 * little-endian 16-bit size, a byte with the padding count, and the enciphered blocks. `send`
 * frames the stream and passes it to the sender; `recv` accepts pieces of any length, keeps an
 * incomplete packet in `_packet`, and gives each whole one to the reader without its padding.
 */
#include "net/filter/BlowfishFilter.h"

#include "base/Log.h"
#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/framing/MessageReaderBase.h"
#include "net/transport/ByteSpan.h"
#include "net/transport/PacketSenderBase.h"

#include <QtEndian>

namespace Veltor {
namespace {

constexpr std::array<char, BlowfishFilter::BLOCK_SIZE> zeros{};

struct PacketHeader {
    size_t cipherSize;
    quint8 padSize;
};

PacketHeader readHeader(std::span<const quint8, BlowfishFilter::HEADER_SIZE> bytes) {
    constexpr int blockSize = BlowfishFilter::BLOCK_SIZE;
    // The size field also counts the padding byte, hence the minus one. With 8-byte blocks, a
    // 20-byte message gets 4 bytes of padding and a field of 25, read back as 24. A field of 0
    // gives -1, which the signed type lets the next check reject.
    const int cipherSize = qFromLittleEndian<quint16>(bytes.data()) - 1;
    // Padding shorter than a block, with at least one block present, keeps the message length
    // above zero when the padding is subtracted.
    if (cipherSize < blockSize || cipherSize % blockSize != 0 || bytes.back() >= blockSize)
        throw base::Error("Invalid Length");
    return {static_cast<size_t>(cipherSize), bytes.back()};
}

std::span<quint8> unreadBytesOf(MemoryStream& stream) {
    return writableBytesOf(stream.data()).subspan(stream.rpos, stream.length());
}

} // namespace

SCRIPT_CLASS(BlowfishFilter)

QByteArray BlowfishFilter::key() const {
    PATCHABLE_R(QByteArray);
    return _blowfish.key();
}

void BlowfishFilter::encrypt(MemoryStream& stream) {
    PATCHABLE(stream);
    if (stream.length() == 0)
        return;
    // The outer remainder turns a full block of padding into none: with 8-byte blocks, length 20
    // gives 4 and length 24 gives 0.
    const auto padSize = static_cast<quint8>((BLOCK_SIZE - stream.length() % BLOCK_SIZE) % BLOCK_SIZE);
    // Checked before the stream is touched, so a message too long for the size field leaves it
    // unchanged.
    if (!std::in_range<quint16>(stream.length() + padSize + 1))
        throw base::Error("Invalid Length");

    stream.append(zeros, 0, padSize);
    if (padSize > 0 && stream.wpos > MemoryStream::BUFFER_MAX) {
        base::log::error(base::format("BlowfishFilter::encrypt: stream.wpos({0}) > MemoryStream.BUFFER_MAX({1})!",
                                      stream.wpos, MemoryStream::BUFFER_MAX));
    }
    _blowfish.encipher(unreadBytesOf(stream));

    _enctyptStrem.writeUint16(static_cast<quint16>(stream.length() + 1));
    _enctyptStrem.writeUint8(padSize);
    _enctyptStrem.append(stream.unread(), 0, stream.length());
    // The caller's stream now holds the framed packet; the scratch stream takes the old contents
    // and is cleared, since the next call expects it empty.
    stream.swap(_enctyptStrem);
    _enctyptStrem.clear();
}

void BlowfishFilter::decrypt(MemoryStream& stream) {
    PATCHABLE(stream);
    // Expects blocks alone, with the packet header already read.
    _blowfish.decipher(unreadBytesOf(stream));
}

void BlowfishFilter::decrypt(std::span<quint8> bytes) {
    PATCHABLE(bytes);
    _blowfish.decipher(bytes);
}

bool BlowfishFilter::send(PacketSenderBase& sender, MemoryStream& stream) {
    PATCHABLE_R(bool, sender, stream);
    if (!_blowfish.isGood()) {
        Dbg::ERROR_MSG("BlowfishFilter::send: Dropping packet, due to invalid filter");
        return false;
    }
    encrypt(stream);
    return sender.send(stream);
}

bool BlowfishFilter::recv(MessageReaderBase* reader, std::span<quint8> bytes) {
    PATCHABLE_R(bool, reader, bytes);
    if (!_blowfish.isGood()) {
        Dbg::ERROR_MSG("BlowfishFilter::recv: Dropping packet, due to invalid filter");
        return false;
    }

    if (_packet.empty()) {
        // With nothing left over, packets are deciphered directly in the caller's buffer, which is
        // overwritten; only an incomplete tail is copied.
        const auto rest = bytes.subspan(handOnPackets(reader, bytes));
        _packet.assign(rest.begin(), rest.end());
    } else {
        _packet.insert(_packet.end(), bytes.begin(), bytes.end());
        _packet.erase(_packet.begin(), _packet.begin() + static_cast<ptrdiff_t>(handOnPackets(reader, _packet)));
    }
    return _packet.empty();
}

/// Deciphers each whole packet where it lies. Returns the number of bytes used up.
size_t BlowfishFilter::handOnPackets(MessageReaderBase* reader, std::span<quint8> bytes) {
    std::span rest = bytes;
    while (rest.size() >= HEADER_SIZE) {
        if (reader && reader->isStopped())
            return bytes.size();
        const auto [cipherSize, padSize] = readHeader(rest.first<HEADER_SIZE>());
        _padSize = padSize;
        if (rest.size() < HEADER_SIZE + cipherSize)
            break;
        const std::span blocks = rest.subspan(HEADER_SIZE, cipherSize);
        rest = rest.subspan(HEADER_SIZE + cipherSize);
        decrypt(blocks);
        if (reader)
            reader->process(blocks, 0, static_cast<quint32>(cipherSize - _padSize));
        _padSize = 0;
    }
    return bytes.size() - rest.size();
}

} // namespace Veltor

#include "moc_BlowfishFilter.cpp"
#include "moc_EncryptionFilter.cpp"
