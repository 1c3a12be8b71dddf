/*
 * Runs the TCP interface against a loopback listener, with the test as the server. connect()
 * starts the client, accepts it as peer and waits for the "connected" event, after which
 * serverSends() and serverReads() work on peer with blocking calls. Socket work runs in background
 * jobs, while events reach the listener when the test lets them through, as with eventsUpTo().
 * Tests that depend on the order of the two call socketJobs::join() first, which waits for the
 * jobs to end. In the hex messages, 04020100 is one that the listener records as "1".
 */
#include "net/filter/BlowfishFilter.h"
#include "net/transport/ConnectionTest.h"
#include "net/transport/NetworkInterfaceTCP.h"

namespace {

using namespace Veltor;
using test::RawSocket;
using test::resources;

class TCPConnection : public test::ConnectionTest {
protected:
    TCPConnection() { ::listen(door, 8); }

    void connect(const QString& host = "127.0.0.1") {
        connectTo(host, door.port());
        // Blocks this thread until the client arrives, which works because the connect itself runs
        // in a job.
        peer = RawSocket(::accept(door, nullptr, nullptr));
        ASSERT_EQ(eventsUpTo("connected"), QStringList{"connected"});
    }

    void serverSends(const QByteArray& bytes) { EXPECT_EQ(::write(peer, bytes.data(), bytes.size()), bytes.size()); }

    // Waits for the full size unless the connection ends first. A failed read comes back empty
    // like an orderly end, and errno then tells a reset from it.
    QByteArray serverReads(qsizetype size) {
        QByteArray bytes(size, 0);
        bytes.resize(std::max<qsizetype>(::recv(peer, bytes.data(), size, MSG_WAITALL), 0));
        return bytes;
    }

    RawSocket door = RawSocket::bound(SOCK_STREAM);
    // The server's end of the connection; assigning an empty socket closes it.
    RawSocket peer;
};

TEST_F(TCPConnection, ResolvesANameConnectsOnceAndAnnouncesOneClose) {
    EXPECT_THROW(send("early"), base::Error);
    connect("localhost");
    // The callback names the address that "localhost" resolved to, not the name that was asked
    // for.
    EXPECT_EQ(callbacks, QStringList{"127.0.0.1 connected"});
    EXPECT_THROW(connectTo("127.0.0.1", door.port()), base::Error);
    ASSERT_TRUE(send("x"));
    EXPECT_EQ(serverReads(1), "x");

    connection().setFilter(std::make_shared<BlowfishFilter>());
    connection().close();
    // The second close must add no second event.
    connection().close();
    EXPECT_EQ(eventsUpTo("disconnected"), QStringList{"disconnected"});
    EXPECT_EQ(serverReads(1), "");
    EXPECT_EQ(errno, ECONNRESET);
    EXPECT_TRUE(connection().packetReceiver() && connection().PacketSender() && connection().fileter());
}

TEST_F(TCPConnection, ADroppedInterfaceEndsItsConnectionAsAResetWould) {
    // A separate interface, held by this pointer alone, so that the test can drop its last owner.
    auto dropped = std::make_shared<NetworkInterfaceTCP>();
    bool isConnected = false;
    dropped->connectTo("127.0.0.1", door.port(),
                       [&](const QString&, int, bool success, const QVariant&) { isConnected = success; });
    peer = RawSocket(::accept(door, nullptr, nullptr));
    runUntil([&] { return isConnected; });
    dropped.reset();
    waitUntil([] { return test::wasLogged("NetworkInterfaceBase::reset(), close socket from '127.0.0.1:"); });
    EXPECT_EQ(serverReads(1), "");
    EXPECT_EQ(errno, ECONNRESET);
}

TEST_F(TCPConnection, ReportsEveryKindOfFailedConnectOnce) {
    test::expectError("NetworkInterfaceTCP::_asyncConnect(), connect to '");
    test::expectError("NetworkInterfaceBase::_onConnectionState(), connect error!");
    // Bound but not listening: connects to it are refused, and no other program can take the port
    // meanwhile.
    const RawSocket deaf = RawSocket::bound(SOCK_STREAM);
    // The second port would wrap round to the open door if it were cut to 16 bits, so it has to
    // fail on its range. The third host is no valid name and the last is empty.
    const std::pair<QString, int> targets[] = {{"127.0.0.1", deaf.port()},
                                               {"127.0.0.1", 65536 + door.port()},
                                               {"127.0.0.1 x", door.port()},
                                               {"", door.port()}};
    for (const auto& [host, port] : targets) {
        app->reset();
        connectTo(host, port);
        EXPECT_EQ(eventsUpTo("failed"), QStringList{"failed"});
        EXPECT_EQ(std::exchange(callbacks, {}), QStringList{host + " failed"});
    }
}

TEST_F(TCPConnection, AThousandFailedConnectsLeaveNoThreadOrDescriptor) {
    test::expectError("_asyncConnect(), connect to '");
    test::expectError("connect error!");
    const RawSocket deaf = RawSocket::bound(SOCK_STREAM);
    std::jthread([] {}).join(); // a sanitizer starts a thread of its own beside the first of ours
    const auto before = resources();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        app->reset();
        connectTo("127.0.0.1", deaf.port());
        runUntil([&] { return callbacks.size() == attempt; });
    }
    waitUntil([&] { return resources().first <= before.first; });
    EXPECT_EQ(resources().second, before.second);
}

TEST_F(TCPConnection, AnAbandonedConnectReachesNobody) {
    test::allowError("_asyncConnect(), connect to '");
    const RawSocket deaf = RawSocket::bound(SOCK_STREAM);
    // The refusal may come before or after the reset, so many rounds try both orders. Only the
    // second connect of each round may reach the callback.
    for (int round = 0; round < 50; ++round) {
        app->reset();
        connectTo("127.0.0.1", deaf.port());
        app->reset();
        connect();
        ASSERT_EQ(std::exchange(callbacks, {}), QStringList{"127.0.0.1 connected"});
    }
    EXPECT_TRUE(test::wasLogged("NetworkInterfaceBase::reset(), close socket from ''")) << "the abandoned connect";
}

TEST_F(TCPConnection, CarriesFarMoreThanItsRingsHoldInOrder) {
    connect();
    const QByteArray request = test::noise(60'000);
    // The sizes go 1, 98, 195 and so on, so messages meet the end of the ring at ever different
    // places. mid() shortens the last piece to what is left.
    for (qsizetype at = 0, size = 1; at < request.size(); at += size, size += 97)
        ASSERT_TRUE(send(request.mid(at, size)));
    EXPECT_TRUE(serverReads(request.size()) == request);

    // The write may block until the client reads, and the client's messages are handled on this
    // thread, so the server needs one of its own.
    const std::jthread server([&] { serverSends(test::largeMessage()); });
    runUntil([&] { return !listener.data.isEmpty(); });
    EXPECT_TRUE(listener.data == test::noise(100'000));
}

TEST_F(TCPConnection, AServerThatStopsReadingBlocksNothingAndIsGivenUp) {
    test::expectError("PacketSenderTCP::send(): no space, Please adjust 'SEND_BUFFER_MAX'! data(5000) > space(");
    connect();
    int accepted = 0;
    // Data first fills the system's socket buffers and then the sender's ring, after which send()
    // refuses. The limit of 64 MiB keeps the loop from running on if it never does.
    while (send(QByteArray(5000, 'x')))
        ASSERT_LT(accepted += 5000, 64 << 20);
    EXPECT_GT(accepted, 1'000'000);
    EXPECT_FALSE(send("x")) << "nothing may follow the gap";
    EXPECT_EQ(eventsUpTo("disconnected"), QStringList{"disconnected"});
}

TEST_F(TCPConnection, DeliversTheServersLastWordsBeforeTheDisconnect) {
    connect();
    serverSends(QByteArray::fromHex("04020100 04020200"));
    peer = RawSocket();
    // Once the jobs are done, both messages lie in the ring and the close is already queued, so
    // the order under test does not depend on timing.
    socketJobs::join();
    Event::processInEvents(); // "_closeNetwork" comes before the next look at the ring
    EXPECT_EQ(eventsUpTo("disconnected"), (QStringList{"1", "2", "disconnected"}));
    EXPECT_TRUE(test::wasLogged("receive 0 bytes, disconnect from '127.0.0.1:"));
}

TEST_F(TCPConnection, AResetByTheServerIsOneErrorAndOneDisconnect) {
    test::expectError("PacketReceiverTCP::_asyncReceive(): receive error, disconnect from '127.0.0.1:");
    connect();
    // Lingering for zero seconds makes the close send a reset instead of an orderly end.
    const linger abortive{1, 0};
    ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    peer = RawSocket();
    EXPECT_EQ(eventsUpTo("disconnected"), QStringList{"disconnected"});
}

TEST_F(TCPConnection, AFailedSendRefusesTheNextAndGivesOneDisconnect) {
    test::expectError("PacketSenderTCP::_asyncSend(): send data error, disconnect from '127.0.0.1:");
    test::allowError("PacketReceiverTCP::_asyncReceive(): receive error"); // if that job sees the reset first
    connect();
    // Far more than the server reads below, so unread bytes remain when it closes.
    ASSERT_TRUE(send(QByteArray(1'000'000, 'x')));
    serverReads(1);
    peer = RawSocket(); // with unread bytes, which makes it a reset
    // The sending job has met its error by the time this returns, so the refusal below is certain.
    socketJobs::join();
    EXPECT_FALSE(send("x"));
    EXPECT_EQ(eventsUpTo("disconnected"), QStringList{"disconnected"});
}

TEST_F(TCPConnection, ARingThatNobodyEmptiesEndsItAfterWhatItHolds) {
    test::expectError("PacketReceiverTCP::_asyncReceive(): no space!");
    connect();
    // These are 1600 bytes, but the ring takes 1460 and this thread empties nothing while it
    // waits. So 1460 / 4 = 365 messages are delivered before the disconnect.
    serverSends(QByteArray::fromHex("04020100").repeated(400));
    socketJobs::join(); // the job gives up after five seconds
    EXPECT_EQ(eventsUpTo("disconnected"), QStringList(1460 / 4, "1") << "disconnected");
}

TEST_F(TCPConnection, HostileBytesEndItWithNothingRepeatedAndNothingAfterThem) {
    test::expectError("PacketReceiverTCP::process: ");
    // An unknown id, a length of 4 GiB, a body too short for its fields, a blob longer than its body.
    for (const char* hostile : {"0102", "0302 ffff ffffffff", "0302 0100 00", "0302 0600 0100 ffffff7f"}) {
        app->reset();
        connect();
        // The hostile bytes stand between two good messages: the first must arrive exactly once
        // and the last not at all.
        serverSends(QByteArray::fromHex(QByteArray("04020100") + hostile + "04020200"));
        EXPECT_EQ(eventsUpTo("disconnected"), (QStringList{"1", "disconnected"})) << hostile;
    }
}

TEST_F(TCPConnection, AHandlerMayDropTheInterfaceThatCallsIt) {
    connect();
    // Watches the interface without keeping it alive. It is checked after the jobs have ended, so
    // that nothing they hold can count.
    const std::weak_ptr dropped = app->networkInterface();
    listener.afterMessage = [&] { app->reset(); };
    serverSends(QByteArray::fromHex("04020100 04020200"));
    EXPECT_EQ(eventsUpTo("1"), QStringList{"1"});
    socketJobs::join();
    EXPECT_TRUE(dropped.expired());
}

TEST_F(TCPConnection, WhatIsFlushedSurvivesTheReset) {
    connect();
    send(test::noise(3000));
    // Hands the data over before the reset; all 3000 bytes must still reach the server, followed
    // by a normal end of stream.
    connection().flush();
    app->reset();
    EXPECT_TRUE(serverReads(3000) == test::noise(3000));
    char next = 0;
    EXPECT_EQ(::read(peer, &next, 1), 0) << "an orderly end, not a reset";
}

TEST_F(TCPConnection, PassesBothDirectionsThroughItsFilter) {
    test::expectError("PacketReceiverTCP::process: Invalid Length");
    const QByteArray key = QByteArray::fromHex("0123456789ABCDEF");
    connect();
    connection().setFilter(std::make_shared<BlowfishFilter>(key));
    send(QByteArray(8, 0x11));
    // The length 9 covers the padding count and one cipher block of 8 bytes. The plaintext fills
    // its block, so the padding is 0. Key, plaintext and result are a well-known Blowfish test
    // vector.
    EXPECT_EQ(serverReads(11), QByteArray::fromHex("0900 00 61F9C3802281B096"));

    MemoryStream packet(QByteArray::fromHex("04020100"));
    BlowfishFilter(key).encrypt(packet);
    // The second packet has a length of 1, which leaves room for the padding count but no cipher
    // block, so it is refused after the first has been delivered.
    serverSends(packet.getbuffer() + QByteArray::fromHex("0100 00"));
    EXPECT_EQ(eventsUpTo("disconnected"), (QStringList{"1", "disconnected"}));
}

} // namespace
