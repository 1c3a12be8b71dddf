/*
 * Checks the block cipher against fixed vectors, then the packet filter built on it. packetOf()
 * encrypts a text in place inside a stream, and feed() hands bytes to a filter whose decrypted
 * output lands in a reader that records each piece. The expected packets consist of a two-byte
 * little-endian length, one byte with the padding count, and blocks of eight bytes; the length
 * counts the padding byte as well as the blocks.
 */
#include "base/Error.h"
#include "net/filter/BlowfishFilter.h"
#include "net/framing/MessageReaderBase.h"
#include "net/transport/ByteSpan.h"
#include "support/LogGuard.h"

namespace {

using namespace Veltor;

const QByteArray key = QByteArray::fromHex("0123456789ABCDEF");

struct RecordingReader : MessageReaderBase {
    void process(QByteArrayView datas, quint32 offset, quint32 length) override {
        // Copies the run, since a view does not own the bytes it shows.
        pieces.append(datas.sliced(offset, length).toByteArray());
    }
    QByteArrayList pieces;
};

QByteArray packetOf(const QByteArray& plain) {
    MemoryStream stream(plain);
    BlowfishFilter(key).encrypt(stream);
    return stream.getbuffer();
}

// Takes the bytes by value because recv gets a writable span. The result is false while a packet
// is incomplete or when the filter has no valid key.
bool feed(BlowfishFilter& filter, RecordingReader& reader, QByteArray bytes) {
    return filter.recv(&reader, writableBytesOf(bytes));
}

TEST(Blowfish, MatchesThePublishedVectors) {
    const char* vectors[][3] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
        {"F0E1D2C3", "FEDCBA9876543210", "BE1E639408640F05"},
        {"F0E1D2C3B4", "FEDCBA9876543210", "B39E44481BDB1E6E"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F", "FEDCBA9876543210", "93142887EE3BE15C"},
    };
    for (const auto& [vectorKey, plain, cipher] : vectors) {
        const Blowfish blowfish(QByteArray::fromHex(vectorKey));
        QByteArray block = QByteArray::fromHex(plain);
        blowfish.encipher(writableBytesOf(block));
        EXPECT_EQ(block, QByteArray::fromHex(cipher)) << vectorKey;
        // Deciphers the block just enciphered, in the same buffer, so both directions are checked
        // with each key length.
        blowfish.decipher(writableBytesOf(block));
        EXPECT_EQ(block, QByteArray::fromHex(plain)) << vectorKey;
    }
}

TEST(Blowfish, TextsAreTheirUtf16Bytes) {
    // Each character gives its low byte first: U+2301 becomes 01 23, so these four characters
    // spell the eight bytes of `key`.
    const Blowfish blowfish(QString::fromUtf16(u"\u2301\u6745\uAB89\uEFCD"));
    const QString text(4, QChar(0x1111));
    EXPECT_EQ(blowfish.key(), key);
    // The Base64 form of 61F9C3802281B096, the vector above for this key and eight bytes of 11.
    EXPECT_EQ(blowfish.encipher(text), "YfnDgCKBsJY=");
    EXPECT_EQ(blowfish.decipher(QString("YfnDgCKBsJY=")), text);
    // Three characters are six bytes, which is not a whole block.
    EXPECT_THROW(blowfish.encipher(QString("abc")), base::Error);
}

TEST(BlowfishFilter, MakesAFreshKeyAndPassesNothingWithABadOne) {
    EXPECT_EQ(BlowfishFilter().key().size(), 16);
    EXPECT_NE(BlowfishFilter().key(), BlowfishFilter().key());

    test::expectError("Blowfish::init: invalid length 3");
    test::expectError("Blowfish::init: invalid length 57");
    test::expectError("BlowfishFilter::recv: Dropping packet, due to invalid filter");
    // Blowfish takes keys of 4 to 56 bytes, so these are the nearest lengths outside. Constructing
    // the filter only logs; recv then drops even a well-formed packet.
    for (const int size : {3, 57}) {
        BlowfishFilter filter(QByteArray(size, 'k'));
        RecordingReader reader;
        EXPECT_FALSE(feed(filter, reader, packetOf("hello")));
        EXPECT_TRUE(reader.pieces.isEmpty());
    }
}

TEST(BlowfishFilter, ChainsOnThePlainTextAndStartsAfreshInEachPacket) {
    BlowfishFilter filter(key);
    for (int packet = 0; packet < 2; ++packet) {
        // Each block is combined with the plain block before it: 11 xor 11 gives zeros, so the
        // second and third blocks encrypt alike. Chaining on the cipher text would make them
        // differ. The length is 24 + 1 = 25, or 0x19, and the second round shows that no chain
        // carries over.
        MemoryStream stream(QByteArray(24, 0x11));
        filter.encrypt(stream);
        EXPECT_EQ(stream.getbuffer(),
                  QByteArray::fromHex("1900 00 61F9C3802281B096 245946885754369A 245946885754369A"));
    }
}

TEST(BlowfishFilter, PadsWithZerosRatherThanWhatTheBufferHeld) {
    MemoryStream stream;
    // Leaves old bytes in the buffer, which clear() does not promise to wipe. The three bytes of
    // padding after the five zeros must be zeros too, or the block would not encrypt as the
    // all-zero one.
    stream.writeString("a password");
    stream.clear();
    stream.append(QByteArray(5, 0), 0, 5);
    BlowfishFilter(key).encrypt(stream);
    EXPECT_EQ(stream.getbuffer(), QByteArray::fromHex("0900 03 245946885754369A"));
}

TEST(BlowfishFilter, MakesNoPacketOfWhatAHeaderCannotDescribe) {
    MemoryStream empty;
    BlowfishFilter(key).encrypt(empty);
    EXPECT_EQ(empty.length(), 0u) << "a packet carries at least one block";

    // 65528 is the largest multiple of eight whose length, 65529 with the padding byte, fits in 16
    // bits. One byte more pads to 65536 and is refused before the stream is touched.
    MemoryStream largest(QByteArray(65528, 'x'));
    BlowfishFilter(key).encrypt(largest);
    EXPECT_EQ(largest.getbuffer().first(3), QByteArray::fromHex("f9ff 00"));

    MemoryStream tooLarge(QByteArray(65529, 'x'));
    EXPECT_THROW(BlowfishFilter(key).encrypt(tooLarge), base::Error);
    EXPECT_EQ(tooLarge.getbuffer(), QByteArray(65529, 'x'));
}

TEST(BlowfishFilter, FindsTheSamePacketsWhereverTheBytesAreCut) {
    const QByteArrayList plain{"a", "eight ..", "nine .. .", QByteArray(40, 'x')};
    QByteArray wire;
    for (const QByteArray& text : plain)
        wire += packetOf(text);

    // One filter serves every cut size, so anything left over from one round would spoil the next.
    // The lengths 1, 8, 9 and 40 cover blocks with and without padding.
    BlowfishFilter filter(key);
    for (qsizetype size = 1; size <= wire.size(); ++size) {
        RecordingReader reader;
        bool isDrained = false;
        for (qsizetype at = 0; at < wire.size(); at += size)
            isDrained = feed(filter, reader, wire.mid(at, size));
        EXPECT_TRUE(isDrained);
        EXPECT_EQ(reader.pieces, plain) << "in pieces of " << size;
    }
}

TEST(BlowfishFilter, RefusesAMalformedHeaderWhetherItComesWholeOrInPieces) {
    // Less the padding byte, these lengths leave no block at all (0 and 1) or 7 and 9 bytes, which
    // are not whole blocks. The last two have a good length but a padding of 8 or more, which
    // would exceed the final block.
    for (const char* header : {"0000 00", "0100 00", "0800 00", "0a00 00", "0900 08", "0900 ff"}) {
        const QByteArray packet = QByteArray::fromHex(header) + QByteArray(8, 0);
        RecordingReader reader;
        BlowfishFilter whole(key);
        EXPECT_THROW(feed(whole, reader, packet), base::Error) << header;
        BlowfishFilter split(key);
        // Two bytes are not yet a full header, so the filter waits; the error comes once the third
        // arrives.
        EXPECT_FALSE(feed(split, reader, packet.first(2)));
        EXPECT_THROW(feed(split, reader, packet.sliced(2)), base::Error) << header;
        EXPECT_TRUE(reader.pieces.isEmpty());
    }
}

} // namespace
