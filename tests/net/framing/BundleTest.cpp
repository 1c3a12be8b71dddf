/*
 * Checks how a bundle lays messages out in chunks. A test opens messages by name and writes their
 * bodies, then chunks() closes the last one and collects the bytes of each stream. On the wire a
 * message starts with a two-byte id, followed by a two-byte body length only if its size varies,
 * all little-endian.
 */
#include "net/framing/Bundle.h"
#include "net/messages/Messages.h"
#include "net/transport/NetworkInterfaceTCP.h"
#include "support/LogGuard.h"

namespace {

using namespace Veltor;

class BundleTest : public testing::Test {
protected:
    // The message tables must be filled before start() looks up a name.
    BundleTest() { Messages::init(); }

    void start(const char* name) { bundle->newMessage(Messages::named(name)); }

    QByteArrayList chunks() {
        bundle->fini(true);
        QByteArrayList all;
        for (const auto& stream : bundle->streamList)
            all.append(stream->getbuffer());
        return all;
    }

    const Pooled<Bundle> bundle = Bundle::createObject();
};

TEST_F(BundleTest, FramesEachMessageInAChunkOfItsOwn) {
    start("Baseapp_onClientActiveTick");
    start("Loginapp_reqAccountResetPassword");
    bundle->writeString("ab");
    start("Baseapp_logoutBaseapp");
    bundle->writeUint64(1);
    bundle->writeInt32(2);
    start("Entity_onRemoteMethodCall");
    start("Entity_onRemoteMethodCall");
    bundle->writeUnicode("将");
    // 7c is the '|' put between chunks. The last body is 7 bytes long: a four-byte count and the
    // three UTF-8 bytes of the character.
    EXPECT_EQ(chunks().join('|'), QByteArray::fromHex("ce00 7c 0c000300616200 7c 1800010000000000000002000000 7c"
                                                      "2e010000 7c 2e01070003000000e5b086"));
}

TEST_F(BundleTest, EachCloseOfAMessageEndsAChunk) {
    start("Baseapp_onClientActiveTick");
    // Closes the message and opens another stream, so the final close adds an empty chunk.
    bundle->fini(false);
    EXPECT_EQ(chunks(), (QByteArrayList{QByteArray::fromHex("ce00"), ""}));
}

TEST_F(BundleTest, ALongMessageContinuesInFurtherChunksWithoutSplittingAValue) {
    start("Baseapp_onClientActiveTick");
    start("Entity_onRemoteMethodCall");
    // Header and blob take 4 + 5834 = 5838 of 5840 bytes, so the integer moves to a new chunk. The
    // second blob fills 5840 bytes with its count and needs a third. The length in the first chunk
    // covers all of them.
    bundle->writeBlob(QByteArray(5830, 'a'));
    bundle->writeInt32(7);
    bundle->writeBlob(QByteArray(5836, 'b'));
    const QByteArrayList sent = chunks();
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[1].first(4), QByteArray::fromHex("2e01 9e2d")); // 5834 + 4 + 5840
    EXPECT_EQ(sent[2], QByteArray::fromHex("07000000"));
    EXPECT_EQ(sent[3].size(), 5840);
}

TEST_F(BundleTest, AMessageTheWireCannotCarryIsLeftOutWhole) {
    // The first two values need 5841 bytes with their count or final zero, one more than a chunk
    // holds. The third body fits its chunks, but its length 65535 is ffff, which marks the
    // extended form.
    const std::function<void()> bodies[] = {
        [&] { bundle->writeBlob(QByteArray(5837, 'a')); },
        [&] { bundle->writeString(QString(5840, u'a')); },
        [&] {
            for (int i = 0; i < 65535; ++i)
                bundle->writeUint8(1);
        },
    };
    test::expectError("Entity_onRemoteMethodCall is too large");
    for (const auto& writeBody : bodies) {
        start("Baseapp_onClientActiveTick");
        start("Entity_onRemoteMethodCall");
        writeBody();
        start("Loginapp_onClientActiveTick");
        // Only the ids of the neighbours remain, so nothing of the refused message, not even its
        // header, is left behind.
        EXPECT_EQ(chunks().join(), QByteArray::fromHex("ce00 0b00"));
        bundle->clear();
    }
}

TEST_F(BundleTest, SendingWithoutAConnectionDropsTheMessage) {
    test::expectError("Bundle::send: networkInterface invalid!");
    start("Baseapp_onClientActiveTick");
    bundle->send(*std::make_shared<NetworkInterfaceTCP>());
    // The bundle is emptied although nothing was sent, so a later send cannot repeat the message.
    EXPECT_TRUE(chunks().isEmpty());
}

} // namespace
