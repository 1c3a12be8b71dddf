/*
 * Checks the stream that encodes and decodes message fields, and the pool that reuses such
 * objects. Writes advance a write position and reads follow behind it, so length() is what remains
 * unread and space() what can still be written. Reads throw when they would pass the written
 * bytes, even where the buffer holds older data. The write test and the read test share one hex
 * text, which ties the two directions together.
 */
#include "net/stream/MemoryStream.h"
#include "base/Error.h"
#include "support/LogGuard.h"

#include <cmath>

namespace {

using namespace Veltor;

MemoryStream streamOf(const char* hex) {
    return MemoryStream(QByteArray::fromHex(hex));
}

// Holds one value of each kind in the order both tests use. The string ends with a zero byte, the
// blob starts with a four-byte count, and the last sixteen bytes are the entity call, which is
// written as zeros whatever it is given.
constexpr auto everyType = "fe 3412 feffffff 0807060504030201 0000803f 000000000000f0bf 61626300 02000000 00ff"
                           "0000803f 00000040 00004040 00000000000000000000000000000000";

TEST(MemoryStream, WritesLittleEndianWireForms) {
    MemoryStream stream;
    stream.writeInt8(-2);
    stream.writeUint16(0x1234);
    stream.writeInt32(-2);
    stream.writeUint64(0x0102030405060708);
    stream.writeFloat(1);
    stream.writeDouble(-1);
    stream.writeString("abc");
    stream.writeBlob(QByteArray::fromHex("00ff"));
    stream.writeVector3({1, 2, 3});
    stream.writeEntitycall("ignored");
    EXPECT_EQ(stream.getbuffer(), QByteArray::fromHex(everyType));
}

TEST(MemoryStream, ReadsLittleEndianWireForms) {
    MemoryStream stream = streamOf(everyType);
    EXPECT_EQ(stream.readInt8(), -2);
    EXPECT_EQ(stream.readUint16(), 0x1234);
    EXPECT_EQ(stream.readInt32(), -2);
    EXPECT_EQ(stream.readUint64(), 0x0102030405060708u);
    EXPECT_EQ(stream.readFloat(), 1);
    EXPECT_EQ(stream.readDouble(), -1);
    EXPECT_EQ(stream.readString(), "abc");
    EXPECT_EQ(stream.readBlob(), QByteArray::fromHex("00ff"));
    EXPECT_EQ(stream.readVector3(), (Vector3{1, 2, 3}));
    EXPECT_EQ(stream.readEntitycall(), "");
    EXPECT_EQ(stream.length(), 0u);
}

TEST(MemoryStream, WhatATextFieldCannotCarryIsReplaced) {
    MemoryStream stream;
    // The zero would end the string early, so it becomes '?' like each non-ASCII unit. The emoji
    // is two UTF-16 units and gives two of them.
    stream.writeString(QString("a") + QChar(0) + "é将😀");
    EXPECT_EQ(stream.getbuffer(), QByteArray::fromHex("61 3f 3f 3f 3f3f 00"));
    EXPECT_EQ(streamOf("61 80 ff 00").readString(), "a??");
    // The count of 4 takes in the stray ff, which is not valid UTF-8 and reads as the replacement
    // character.
    EXPECT_EQ(streamOf("04000000 e5b086 ff").readUnicode(), "将\uFFFD");
}

TEST(MemoryStream, NoReadReachesTheBytesOfAnEarlierMessage) {
    const std::function<void(MemoryStream&)> reads[] = {
        &MemoryStream::readInt64,
        &MemoryStream::readString,
        &MemoryStream::readBlob,
        &MemoryStream::readUnicode,
        &MemoryStream::readEntitycall,
        [](MemoryStream& stream) { stream.readSkip(6); },
        [](MemoryStream& stream) { stream.readSkip(0xFFFFFFFF); },
    };
    for (const auto& read : reads) {
        // The zeros stay in the buffer behind the five new bytes. A string read that went on would
        // find its end there, and ffffffff as a count would reach far past the data.
        MemoryStream stream(QByteArray(100, '\0'));
        stream.clear();
        stream.append(QByteArray::fromHex("ffffffff 61"), 0, 5);
        EXPECT_THROW(read(stream), base::Error);
        // Had a skip wrapped around, the read position would be off and the length larger than
        // what was appended.
        EXPECT_LE(stream.length(), 5u);
    }
}

TEST(MemoryStream, AValueThatDoesNotFitIsNotWritten) {
    MemoryStream stream;
    // Leaves ten bytes free. The blob needs 4 + 7 and the string 10 + 1, so both are logged and
    // left out, while a blob of 4 + 6 fits exactly.
    stream.wpos = MemoryStream::BUFFER_MAX - 10;
    test::expectError("memorystream::writeBlob: no free!");
    test::expectError("memorystream::writeString: no free!");
    stream.writeBlob("1234567");
    stream.writeString("1234567890");
    EXPECT_EQ(stream.space(), 10u);
    stream.writeBlob("123456");
    EXPECT_EQ(stream.space(), 0u);
    EXPECT_THROW(stream.writeUint8(1), base::Error);

    stream.wpos -= 3;
    // Three bytes are free and four are needed. Neither the position nor the old bytes "456" may
    // change.
    EXPECT_THROW(stream.writeInt32(-1), base::Error);
    EXPECT_EQ(stream.wpos, MemoryStream::BUFFER_MAX - 3) << "a value is written whole or not at all";
    EXPECT_EQ(stream.data().right(3), "456");
}

TEST(MemoryStream, AppendGrowsTheBufferAndClearShrinksIt) {
    MemoryStream stream;
    stream.writeUint8(7);
    stream.append(QByteArray(6001, 'x'), 1, 6000);
    // 17840 is the initial 5840 plus twice the 6000 bytes appended.
    EXPECT_EQ(stream.data().size(), 17840);
    EXPECT_EQ(stream.getbuffer(), '\7' + QByteArray(6000, 'x'));
    // Offset 2 and length 2 reach past the three bytes of the source.
    EXPECT_THROW(stream.append("abc", 2, 2), base::Error);
    stream.clear();
    EXPECT_EQ(stream.space(), 5840u);
}

TEST(MemoryStream, UnpacksPositions) {
    EXPECT_EQ(streamOf("080080").readPackXZ(), (Vector2{1, 1}));
    EXPECT_EQ(streamOf("100880").readPackXZ(), (Vector2{2, -1}));
    EXPECT_EQ(streamOf("ffffff").readPackXZ(), (Vector2{-509, -509}));
    EXPECT_EQ(streamOf("0004").readPackY(), 1);
    // The high bit of the little-endian 0x8800 is the sign, and the remaining 0x0800 stands for 2.
    EXPECT_EQ(streamOf("0088").readPackY(), -2);
    EXPECT_EQ(streamOf("ff7f").readPackY(), 131038);
    // Negative zero equals zero, so a comparison would not show that the sign survived.
    EXPECT_TRUE(std::signbit(streamOf("0080").readPackY()));
}

TEST(MemoryStream, PrintsItsLastPageOfBytes) {
    EXPECT_EQ(streamOf("0102ff").toString(), "1 2 255 ");
    // Of 201 bytes only the last two are printed, since the text starts over after the first 199.
    EXPECT_EQ(MemoryStream(QByteArray(199, '\1') + "\2\3").toString(), "2 3 ");
}

TEST(ObjectPool, HandsOutTheObjectReturnedLastCleared) {
    auto first = MemoryStream::createObject();
    auto second = MemoryStream::createObject();
    const MemoryStream* last = second.get();
    second->writeInt32(1);
    first.reset();
    second.reset();
    // The pool works as a stack: `second` was returned last, so it comes back first. Only its
    // address is compared, and its four written bytes must be gone.
    const auto again = MemoryStream::createObject();
    EXPECT_EQ(again.get(), last);
    EXPECT_EQ(again->length(), 0u);
}

} // namespace
