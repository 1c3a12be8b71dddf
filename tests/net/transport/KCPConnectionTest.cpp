/*
 * Drives the KCP interface over loopback UDP sockets, with the test playing the server. sayHello()
 * starts a connect and reads the client's hello; that read also stores the client's address,
 * without which sendFrom() has nowhere to send. connect() goes on to answer the hello, which opens
 * conversation 7, and segment() builds data for that same conversation. Protocol time comes from a
 * manual clock, so a flush that is due later happens only after a test advances the clock and
 * updates the app.
 */
#include "base/Clock.h"
#include "net/transport/ByteSpan.h"
#include "net/transport/ConnectionTest.h"
#include "net/transport/NetworkInterfaceKCP.h"
#include "net/transport/Socket.h"

namespace {

using namespace Veltor;
using namespace std::chrono_literals;
using test::RawSocket;

const QByteArray answerToken = VeltorArgs().UDP_HELLO_ACK.toLatin1();

// Token and version each end in a zero byte, and the raw conversation number follows: "07000000"
// is 7 with its low byte first.
QByteArray helloAnswer(const QByteArray& token, const QByteArray& version, const char* conversation) {
    return token + '\0' + version + '\0' + QByteArray::fromHex(conversation);
}

class KCPConnection : public test::ConnectionTest {
protected:
    void sayHello() {
        app->reset();
        app->serverVersion = "2.5";
        app->_networkInterface = std::make_shared<NetworkInterfaceKCP>();
        connectTo("127.0.0.1", server.port());
        ASSERT_EQ(serverReads(), VeltorArgs().UDP_HELLO.toLatin1());
    }

    void connect() {
        sayHello();
        sendFrom(server, helloAnswer(answerToken, "2.5", "07000000"));
        ASSERT_EQ(eventsUpTo("connected"), QStringList{"connected"});
    }

    // Blocks unless flags hold MSG_DONTWAIT. An error, such as nothing waiting, becomes an empty
    // array, so it looks the same as an empty datagram. Each successful read stores the sender in
    // client.
    QByteArray serverReads(int flags = 0) {
        QByteArray datagram(2000, 0);
        socklen_t size = sizeof client;
        datagram.resize(
            std::max<qsizetype>(::recvfrom(server, datagram.data(), datagram.size(), flags, &client, &size), 0));
        return datagram;
    }

    void sendFrom(const RawSocket& socket, QByteArrayView datagram) {
        ::sendto(socket, datagram.data(), datagram.size(), 0, &client, sizeof client);
    }

    /// A data segment of conversation 7.
    static QByteArray segment(quint32 sequence, const char* payload) {
        // Conversation 7, command 0x51 for data, no further fragment, a window of 0x20 = 32 and
        // timestamp 0. The sequence number and the acknowledged position follow, and the blob's
        // own length prefix serves as the length field of the segment.
        MemoryStream stream(QByteArray::fromHex("07000000 51 00 2000 00000000"));
        stream.writeUint32(sequence);
        stream.writeUint32(0);
        stream.writeBlob(QByteArray::fromHex(payload));
        return stream.getbuffer();
    }

    base::clock::Manual clock;
    RawSocket server = RawSocket::bound(SOCK_DGRAM);
    RawSocket stranger = RawSocket::bound(SOCK_DGRAM);
    sockaddr client{};
};

TEST_F(KCPConnection, RefusesEveryWrongHelloAnswer) {
    test::expectError("NetworkInterfaceKCP::_asyncConnect(), ");
    // Each answer breaks one thing and leaves what is checked before it correct, so each error can
    // be told apart. The last one has a conversation number of two bytes instead of four.
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "err: receive hello-ack error!"},
        {helloAnswer("other", "2.5", "07000000"), "err: hello-ack mismatch!"},
        {helloAnswer(answerToken, "2.6", "07000000"), "err: version mismatch!"},
        {helloAnswer(answerToken, "2.5", "00000000"), "err: kcp conv error!"},
        {helloAnswer(answerToken, "2.5", "0700"), "connect error!"},
    };
    for (const auto& [answer, error] : cases) {
        test::expectError(error);
        sayHello();
        sendFrom(server, answer);
        EXPECT_EQ(eventsUpTo("failed"), QStringList{"failed"}) << error;
    }
}

TEST_F(KCPConnection, TimesOutWhenOnlyAStrangerAnswers) {
    test::expectError("timeout!");
    sayHello();
    clock.advance(3s);
    // This answer is right in every byte, so its source is the only ground for ignoring it.
    sendFrom(stranger, helloAnswer(answerToken, "2.5", "07000000"));
    EXPECT_EQ(eventsUpTo("failed"), QStringList{"failed"});
}

TEST_F(KCPConnection, AThousandFailedOrAbandonedHellosLeaveNoThreadOrDescriptor) {
    test::expectError("receive hello-ack error!");
    test::expectError("connect error!");
    std::jthread([] {}).join(); // a sanitizer starts a thread of its own beside the first of ours
    const auto before = test::resources();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        sayHello();
        if (attempt % 2 == 0) {
            app->reset(); // while the job waits for the answer
            continue;
        }
        sendFrom(server, "");
        // Odd attempts fail on an empty answer and even ones are dropped, so after attempt 3 there
        // must be (3 + 1) / 2 = 2 callbacks, and 500 at the end.
        runUntil([&] { return callbacks.size() == (attempt + 1) / 2; });
    }
    app->reset();
    waitUntil([&] { return test::resources().first <= before.first; });
    EXPECT_EQ(test::resources().second, before.second);
    EXPECT_EQ(listener.events.count("failed"), 500);
}

TEST_F(KCPConnection, AResetDuringTheHelloEndsItsJobSilently) {
    sayHello();
    app->reset();
    // With the job finished, one more update would deliver anything it had left behind.
    socketJobs::join();
    app->update();
    EXPECT_EQ(listener.events + callbacks, QStringList{});
}

TEST_F(KCPConnection, SendsAtTheNextFlushAlsoAcrossTheWrapOfItsClock) {
    // 0u - iclock() is the time left until the 32-bit clock wraps, so this stops 5 ms short of the
    // wrap. The 10 ms added below carry the clock across it to 5, the timestamp in the expected
    // datagram.
    clock.advance(std::chrono::milliseconds(0u - NetworkInterfaceKCP::iclock()) - 5ms);
    connect();
    EXPECT_TRUE(send("hi"));
    // One byte more than 255 fragments of 1376 bytes can hold.
    EXPECT_FALSE(send(QByteArray(350'881, 'x')));
    app->update();
    // Sending only queues the message; the datagram waits for a flush, and none is due yet.
    EXPECT_EQ(serverReads(MSG_DONTWAIT), "");
    clock.advance(10ms);
    app->update();
    EXPECT_EQ(serverReads(), QByteArray::fromHex("07000000 51 00 8000 05000000 00000000 00000000 02000000 6869"));

    send("bye");
    connection().flush();
    EXPECT_TRUE(serverReads().endsWith("bye"));
}

TEST_F(KCPConnection, ListensPastStrangersAndStrayDatagrams) {
    connect();
    // This has the right conversation and the first sequence number. If it were taken, it would
    // fill the place of the server's own segment and the events would be 8 and 9.
    sendFrom(stranger, segment(0, "04020800 04020900"));
    sendFrom(server, "");
    sendFrom(server, "stray");
    sendFrom(server, segment(0, "04020100 04020200"));
    EXPECT_EQ(eventsUpTo("2"), (QStringList{"1", "2"}));
    EXPECT_TRUE(test::wasLogged("KCP Receive <= 0!"));
    EXPECT_TRUE(test::wasLogged("KCP Input get 5!"));
}

TEST_F(KCPConnection, AnEmptyOrRefusedDatagramEndsThePass) {
    connect();
    QByteArray otherConversation = segment(1, "04020900");
    otherConversation[0] = 8;
    sendFrom(server, "");
    // A good segment of 24 + 4 bytes and one of conversation 8 share this datagram, hence the 56
    // in the log line. The good half is kept although the datagram is refused, and its message
    // comes out in the third pass.
    sendFrom(server, segment(0, "04020100") + otherConversation);
    sendFrom(server, segment(1, "04020200"));
    ASSERT_TRUE(connection().sock()->waitUntilReadable(1s));

    for (const char* logLine : {"KCP Receive <= 0!", "KCP Input get 56!"}) {
        app->update();
        EXPECT_TRUE(test::wasLogged(logLine)) << logLine;
        EXPECT_EQ(listener.events, QStringList{}) << logLine;
    }
    app->update();
    EXPECT_EQ(listener.events, (QStringList{"1", "2"}));
}

TEST_F(KCPConnection, TakesAMessageLargerThanItsBuffer) {
    connect();
    Deps::KCP peer(7, [&](Deps::ByteView datagram) { sendFrom(server, datagram); });
    peer.send(bytesOf(test::largeMessage()));
    // Each round moves the clock, hands the client's acknowledgements to the peer and lets it send
    // more. The read must not block, because in many rounds the client has nothing to say; the
    // peer then refuses the empty input, which does no harm.
    runUntil([&] {
        clock.advance(10ms);
        peer.input(bytesOf(serverReads(MSG_DONTWAIT)), NetworkInterfaceKCP::iclock());
        peer.update(NetworkInterfaceKCP::iclock());
        return !listener.data.isEmpty();
    });
    EXPECT_TRUE(listener.data == test::noise(100'000));
}

TEST_F(KCPConnection, AFloodDoesNotKeepAPassFromEnding) {
    connect();
    // Every message brings on the next datagram, so the socket never runs dry.
    const auto sendNext = [&] { sendFrom(server, segment(listener.events.size(), "04020100")); };
    listener.afterMessage = [&] {
        if (listener.events.size() < 5000)
            sendNext();
    };
    sendNext();
    runUntil([&] { return !listener.events.isEmpty(); });
    // The chain would run on to 5000 within one pass if a pass had no limit of its own.
    EXPECT_LE(listener.events.size(), 4096);
    runUntil([&] { return listener.events.size() == 5000; });
}

TEST_F(KCPConnection, ADatagramThatCannotBeSentEndsIt) {
    test::expectError("PacketSenderKCP::sendto(): send data error, disconnect from ''! error = '");
    connect();
    // Port 0 is no valid destination, so the next datagram fails in the system call.
    static_cast<NetworkInterfaceKCP&>(connection()).remoteEndPint =
        EndPoint::resolve("127.0.0.1", 0, base::AddressFamily::IPv4);
    send("hi");
    connection().flush();
    EXPECT_EQ(eventsUpTo("disconnected"), QStringList{"disconnected"});
}

TEST_F(KCPConnection, AHostileMessageEndsIt) {
    test::expectError("PacketReceiverKCP::process: ");
    connect();
    sendFrom(server, segment(0, "04020100 0102 4800"));
    EXPECT_EQ(eventsUpTo("disconnected"), (QStringList{"1", "disconnected"}));
    EXPECT_THROW(send("late"), base::Error);
}

TEST_F(KCPConnection, AHandlerMayDropTheInterfaceThatCallsIt) {
    connect();
    // The interface goes away while it is still handing out messages, and the second message of
    // the same segment must not be delivered.
    listener.afterMessage = [&] { app->reset(); };
    sendFrom(server, segment(0, "04020100 04020200"));
    EXPECT_EQ(eventsUpTo("1"), QStringList{"1"});
}

} // namespace
