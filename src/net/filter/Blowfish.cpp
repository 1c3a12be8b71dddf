/*
 * Enciphers 8-byte blocks with a key schedule built once, at construction. Every constructor ends
 * in `init`, which mixes the key into private copies of the start tables; after that the tables
 * are only read. The span methods chain blocks over the single-block ones, and the text methods
 * wrap the span methods in UTF-16 and Base64. None of them checks `_isGood`, so callers ask
 * `isGood` first.
 */
#include "net/filter/Blowfish.h"

#include "base/Patch.h"
#include "base/Reflection.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/transport/ByteSpan.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <openssl/rand.h>

namespace Veltor {
namespace {

// The halves are read and written big-endian, so the result does not depend on the machine's byte
// order.
struct Block {
    quint32 left = 0;
    quint32 right = 0;

    static Block read(const quint8* bytes) {
        return {qFromBigEndian<quint32>(bytes), qFromBigEndian<quint32>(bytes + 4)};
    }
    void write(quint8* bytes) const {
        qToBigEndian(left, bytes);
        qToBigEndian(right, bytes + 4);
    }
    Block operator^(Block other) const { return {left ^ other.left, right ^ other.right}; }
};

QByteArray randomBytes(int count) {
    QByteArray bytes(std::max(count, 0), 0);
    // A failure throws, so the zeros the array was filled with never become a key.
    if (RAND_bytes(writableBytesOf(bytes).data(), static_cast<int>(bytes.size())) != 1)
        throw base::Error("Blowfish: no strong random bytes for a key");
    return bytes;
}

// Each UTF-16 code unit gives two bytes, so a text key needs 2 to 28 of them to fit the length
// limits.
QByteArray utf16Of(const QString& text) {
    return QStringEncoder(QStringEncoder::Utf16LE).encode(text);
}

void requireWholeBlocks(std::span<const quint8> data) {
    if (data.size() % Blowfish::KEYBYTES != 0)
        throw base::Error("Invalid Length");
}

} // namespace

SCRIPT_CLASS(Blowfish)

Blowfish::Blowfish(QByteArray key) : _key(std::move(key)) {
    init();
}

Blowfish::Blowfish(const QString& key) : Blowfish(utf16Of(key)) {}

Blowfish::Blowfish(int keySize) : Blowfish(randomBytes(keySize)) {}

bool Blowfish::isGood() const {
    PATCHABLE_R(bool);
    return _isGood;
}

QByteArray Blowfish::key() const {
    PATCHABLE_R(QByteArray);
    return _key;
}

void Blowfish::init() {
    PATCHABLE();
    if (_key.size() < MIN_KEY_SIZE || _key.size() > MAX_KEY_SIZE) {
        Dbg::ERROR_MSG(base::format("Blowfish::init: invalid length {0}", _key.size()));
        return;
    }

    P = _P;
    S = _S;
    qsizetype position = 0;
    for (quint32& subkey : P) {
        // The key bytes repeat without a restart at each subkey: 18 subkeys take 72 bytes, so a
        // 16-byte key goes round four and a half times. The cast to quint8 keeps bytes above 127
        // from spreading their sign bit.
        for (int shift = 24; shift >= 0; shift -= 8)
            subkey ^= quint32{static_cast<quint8>(_key.at(position++ % _key.size()))} << shift;
    }

    Block block;
    const auto replace = [&](std::span<quint32> subkeys) {
        for (size_t i = 0; i < subkeys.size(); i += 2) {
            // The block carries over from call to call, and each call already uses the entries
            // replaced so far. P must therefore come before S, and both in order.
            encipher(block.left, block.right);
            subkeys[i] = block.left;
            subkeys[i + 1] = block.right;
        }
    };
    replace(P);
    std::ranges::for_each(S, replace);
    _isGood = true;
}

quint32 Blowfish::f(quint32 x) const {
    PATCHABLE_R(quint32, x);
    // For x = 0x01020304 the entries are S[0][1], S[1][2], S[2][3] and S[3][4]. The sums wrap at
    // 32 bits, as the cipher requires.
    return ((S[0][x >> 24] + S[1][(x >> 16) & 0xFF]) ^ S[2][(x >> 8) & 0xFF]) + S[3][x & 0xFF];
}

void Blowfish::encipher(quint32& xl, quint32& xr) const {
    PATCHABLE(xl, xr);
    for (int round = 0; round < N; ++round) {
        xl ^= P[round];
        xr ^= f(xl);
        std::swap(xl, xr);
    }
    // Undoes the last round's swap while applying the two remaining subkeys.
    xr = std::exchange(xl, xr ^ P[N + 1]) ^ P[N];
}

void Blowfish::decipher(quint32& xl, quint32& xr) const {
    PATCHABLE(xl, xr);
    // The same rounds with the subkeys in reverse order.
    for (int round = N + 1; round > 1; --round) {
        xl ^= P[round];
        xr ^= f(xl);
        std::swap(xl, xr);
    }
    xr = std::exchange(xl, xr ^ P[0]) ^ P[1];
}

void Blowfish::encipher(std::span<quint8> data) const {
    PATCHABLE(data);
    requireWholeBlocks(data);
    Block previous;
    for (size_t i = 0; i < data.size(); i += KEYBYTES) {
        const Block plain = Block::read(&data[i]);
        // Blocks A, B, C become E(A), E(B^A), E(C^B). The plain text is saved before the write
        // below overwrites it.
        Block block = plain ^ std::exchange(previous, plain);
        encipher(block.left, block.right);
        block.write(&data[i]);
    }
}

void Blowfish::decipher(std::span<quint8> data) const {
    PATCHABLE(data);
    requireWholeBlocks(data);
    Block plain;
    for (size_t i = 0; i < data.size(); i += KEYBYTES) {
        Block block = Block::read(&data[i]);
        decipher(block.left, block.right);
        // Needs the plain text of the block before, so deciphering must start at the first block.
        plain = block ^ plain;
        plain.write(&data[i]);
    }
}

QString Blowfish::encipher(const QString& text) const {
    PATCHABLE_R(QString, text);
    QByteArray bytes = utf16Of(text);
    // Throws unless the text has a multiple of four UTF-16 code units.
    encipher(writableBytesOf(bytes));
    return QString::fromLatin1(bytes.toBase64());
}

QString Blowfish::decipher(const QString& base64) const {
    PATCHABLE_R(QString, base64);
    QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    decipher(writableBytesOf(bytes));
    return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
}

} // namespace Veltor

#include "moc_Blowfish.cpp"
