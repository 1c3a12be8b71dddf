/*
 * Checks how a byte stream is cut into messages, whatever the size of the chunks it arrives in.
 * The recording reader overrides dispatch, so no real handler runs and each message is kept as
 * text. Between calls the reader itself holds the unfinished part, which is why each round needs a
 * fresh one.
 */
#include "base/Reflection.h"
#include "net/framing/MessageReaderKCP.h"
#include "net/messages/Messages.h"
#include "support/LogGuard.h"

namespace {

using namespace Veltor;

/// Notes each message as "name:body".
class RecordingReader : public MessageReaderTCP {
public:
    RecordingReader() { Messages::init(); }
    // Puts two foreign bytes in front, so a reader that ignored the offset would fail.
    void feed(const QByteArray& bytes) { process("??" + bytes, 2, bytes.size()); }

    QStringList received;

private:
    void dispatch(const Message& message, MemoryStream& body) override {
        received.append(message.name + ':' + body.getbuffer().toHex());
        if (message.name == "Client_onLoginSuccessfully")
            stop();
    }
};

TEST(MessageReader, FindsTheSameMessagesWhereverTheChunksAreCut) {
    // Covers a message without a body, a fixed body of two bytes, a body with a two-byte length,
    // and the extended form, where ffff announces a four-byte length. Empty bodies occur in both
    // length forms and must be dispatched without waiting for more bytes.
    const QByteArray bytes = QByteArray::fromHex("4800  05020a00  09020300616263  09020000  0902ffff00000000"
                                                 "0902ffff020000006162  4800");
    const QStringList expected{"Client_onAppActiveTickCB:", "Client_onKicked:0a00", "Client_onHelloCB:616263",
                               "Client_onHelloCB:",         "Client_onHelloCB:",    "Client_onHelloCB:6162",
                               "Client_onAppActiveTickCB:"};
    for (qsizetype chunkSize = 1; chunkSize <= bytes.size(); ++chunkSize) {
        RecordingReader reader;
        for (qsizetype at = 0; at < bytes.size(); at += chunkSize)
            reader.feed(bytes.mid(at, chunkSize));
        EXPECT_EQ(reader.received, expected) << "in chunks of " << chunkSize;
    }
}

TEST(MessageReader, ALargeBodyTakesRoomOnlyAsItArrivesAndGivesItBack) {
    RecordingReader reader;
    // Announces 0x2710 = 10000 bytes without sending any, so the buffer must not grow on the
    // strength of the length alone.
    reader.feed(QByteArray::fromHex("0902 ffff 10270000"));
    EXPECT_EQ(reader.stream.data().size(), MemoryStream::BUFFER_MAX);
    reader.feed(QByteArray(10000, 'a'));
    EXPECT_EQ(reader.received, QStringList{"Client_onHelloCB:" + QString("61").repeated(10000)});
    EXPECT_EQ(reader.stream.data().size(), MemoryStream::BUFFER_MAX);
}

TEST(MessageReader, RefusesUnknownIdsAndLengthsAboveTheLimit) {
    // The first three ids belong to no client message, and the valid message behind them must not
    // be reached. The last announces 0x01000001 bytes, one above the limit; 0x01000000 itself is
    // accepted below.
    for (const char* hex : {"0102 4800", "0802 4800", "0400 4800", "0902 ffff 01000001"}) {
        RecordingReader reader;
        EXPECT_THROW(reader.feed(QByteArray::fromHex(hex)), base::Error) << hex;
        EXPECT_TRUE(reader.received.isEmpty());
    }
    EXPECT_NO_THROW(RecordingReader().feed(QByteArray::fromHex("0902 ffff 00000001")));
}

TEST(MessageReader, AHandlerThatStopsItEndsTheChunk) {
    RecordingReader reader;
    // The handler stops the reader at the first message, so the complete one behind it in the same
    // chunk is not dispatched.
    reader.feed(QByteArray::fromHex("f6010000 4800"));
    EXPECT_EQ(reader.received, QStringList{"Client_onLoginSuccessfully:"});
}

TEST(MessageReader, OverKCPIsAClassOfItsOwnThatScriptsFindByName) {
    const QMetaObject* type = base::findClass("Veltor::MessageReaderKCP");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->superClass(), &MessageReaderTCP::staticMetaObject);
}

} // namespace
