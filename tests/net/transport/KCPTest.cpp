/*
 * Checks the KCP class on its own: datagrams leave through a callback and time is a number that
 * each test passes in, so no sockets or real waits are involved. End gathers what one side sends
 * for comparison byte by byte, while LossyLink joins two KCP objects for the long run. The hex
 * datagrams are little-endian: conversation, command, fragments still to follow, window,
 * timestamp, sequence number, next number expected from the other side, and payload length. The
 * commands are 51 data, 52 acknowledgement, 53 window probe and 54 window report.
 */
#include "net/transport/kcp/KCP.h"
#include "net/transport/ByteSpan.h"
#include "support/LogGuard.h"

#include <random>

namespace {

using Deps::Bytes;
using Deps::KCP;
using Veltor::bytesOf;

/// One end of conversation 7, whose peer is the test itself.
struct End {
    // A window of 0 selects the default, which for receiving is 32, seen as 2000 in the datagrams.
    // The callback captures this, so an End has to stay where it was built.
    explicit End(int sendWindow = 0, int receiveWindow = 0)
        : kcp(
              7, [this](Deps::ByteView datagram) { sent += QByteArrayView(datagram); }, sendWindow, receiveWindow) {}

    bool input(const char* hex, quint32 now = 0) { return kcp.input(bytesOf(QByteArray::fromHex(hex)), now); }
    // Returns only what this call sent, because the exchange leaves the buffer empty for the next
    // one.
    QByteArray flush(quint32 now) {
        kcp.flush(now);
        return std::exchange(sent, {});
    }

    KCP kcp;
    QByteArray sent;
};

/// One direction of a bad network: a quarter lost, a quarter doubled, all of it 1 s ± 100 ms late.
class LossyLink {
public:
    explicit LossyLink(unsigned seed) : m_random(seed) {}

    void carry(Deps::ByteView datagram, qint64 now) {
        EXPECT_LE(datagram.size(), 1400u);
        // Of the four fates, 0 loses the datagram, 1 doubles it and the other two carry it once.
        // Each copy draws its own delay of 900 to 1100 ms, so datagrams also overtake each other.
        const auto fate = m_random() % 4;
        for (int copies = fate == 0 ? 0 : fate == 1 ? 2 : 1; copies > 0; --copies)
            m_underWay.emplace(now + 900 + m_random() % 201, Bytes(datagram.begin(), datagram.end()));
    }

    void deliver(KCP& receiver, qint64 now) {
        // The map is sorted by arrival time, so the loop can stop at the first datagram that is
        // not yet due.
        while (!m_underWay.empty() && m_underWay.begin()->first <= now)
            EXPECT_TRUE(receiver.input(m_underWay.extract(m_underWay.begin()).mapped(), static_cast<quint32>(now)));
    }

private:
    std::mt19937 m_random;
    std::multimap<qint64, Bytes> m_underWay;
};

// A segment carries 1400 - 24 = 1376 bytes. The fixed sizes therefore fill one segment exactly,
// spill into a second, and need 255. Fixed seeds make a failing run repeatable.
TEST(KCP, EchoesEveryMessageOnceAndInOrderOverALossyLink) {
    // Among them an empty one, and the largest, which has more segments than the window.
    std::vector<Bytes> messages{{}, Bytes(1376, 1), Bytes(1377, 2), Bytes(350'880, 3)};
    std::mt19937 random(1);
    while (messages.size() < 300)
        std::ranges::generate(messages.emplace_back(random() % 4000), [&] { return static_cast<quint8>(random()); });

    qint64 now = (qint64{1} << 32) - 5000; // the protocol's clock wraps on the way
    LossyLink up(2), down(3);
    KCP client(
        7, [&](Deps::ByteView datagram) { up.carry(datagram, now); }, 128, 128);
    KCP server(
        7, [&](Deps::ByteView datagram) { down.carry(datagram, now); }, 128, 128);
    for (const Bytes& message : messages)
        ASSERT_TRUE(client.send(message));

    std::vector<Bytes> echoes;
    // Runs the full ten simulated minutes even when all echoes are in, so that a message delivered
    // twice would show up in the count.
    for (const qint64 end = now + 600'000; now < end; now += 10) {
        // Only the protocol gets the time cut to 32 bits. The link compares the full 64-bit value,
        // so its order survives the wrap.
        client.update(static_cast<quint32>(now));
        server.update(static_cast<quint32>(now));
        up.deliver(server, now);
        down.deliver(client, now);
        while (const auto message = server.receive())
            server.send(*message);
        while (const auto echo = client.receive())
            echoes.push_back(*echo);
    }
    ASSERT_EQ(echoes.size(), messages.size());
    EXPECT_TRUE(echoes == messages);
}

TEST(KCP, WritesAndReadsTheProtocolsBytes) {
    End end(0, 128);
    end.kcp.send(bytesOf("hi"));
    EXPECT_EQ(end.flush(0x1234), QByteArray::fromHex("07000000 51 00 8000 34120000 00000000 00000000 02000000 6869"));

    // The two fragments of one message, the last first.
    EXPECT_TRUE(end.input("07000000 51 00 2000 bb000000 01000000 01000000 01000000 62"));
    // Fragment 0 is the last of its message, and the sequence number before it has not arrived, so
    // nothing can be handed out yet.
    EXPECT_EQ(end.kcp.receive(), std::nullopt);
    EXPECT_TRUE(end.input("07000000 51 01 2000 aa000000 00000000 01000000 01000000 61"));
    EXPECT_EQ(end.kcp.receive(), (Bytes{'a', 'b'}));
    // Both are acknowledged; "hi" is not repeated, since their headers said that it had arrived.
    EXPECT_EQ(end.flush(0x9999), QByteArray::fromHex("07000000 52 00 8000 bb000000 01000000 02000000 00000000"
                                                     "07000000 52 00 8000 aa000000 00000000 02000000 00000000"));
}

TEST(KCP, RefusesMalformedDatagramsAndOversizedMessages) {
    End end;
    // In turn: nothing at all, a header one byte short, another conversation, an unknown command,
    // a length one beyond the payload, and a length so large that careless arithmetic could
    // overflow on it.
    for (const char* hex : {"", "07000000 51 00 2000 00000000 00000000 00000000 000000",
                            "08000000 51 00 2000 00000000 00000000 00000000 01000000 61",
                            "07000000 55 00 2000 00000000 00000000 00000000 01000000 61",
                            "07000000 51 00 2000 00000000 00000000 00000000 02000000 61",
                            "07000000 51 00 2000 00000000 00000000 00000000 ffffffff 61"})
        EXPECT_FALSE(end.input(hex)) << hex;
    // Sequence number 0x20 = 32 is the first outside the window of 0 to 31. Such a segment is
    // dropped without making the datagram an error, and the empty flush below shows that it is not
    // acknowledged either.
    EXPECT_TRUE(end.input("07000000 51 00 2000 00000000 20000000 00000000 01000000 61")) << "beyond the window";
    EXPECT_FALSE(end.kcp.send(Bytes(350'881)));

    EXPECT_EQ(end.kcp.receive(), std::nullopt);
    EXPECT_EQ(end.flush(0), "");
}

TEST(KCP, ResendsAtATimeoutThatFollowsTheRoundTripAndBacksOff) {
    End end;
    const auto sendTimes = [&](quint32 from, quint32 to) {
        end.kcp.send(bytesOf("x"));
        std::vector<quint32> times;
        // Flushing at every millisecond makes each recorded time the exact moment of a send.
        for (quint32 now = from; now < to; ++now) {
            if (!end.flush(now).isEmpty())
                times.push_back(now);
        }
        return times;
    };
    // The waits are 200, 300 and 400: each resend adds half of the initial timeout of 200.
    EXPECT_EQ(sendTimes(0, 901), (std::vector<quint32>{0, 200, 500, 900}));
    // Sent at 900 and acknowledged at 920: the timeout becomes 20 + 4 * 10.
    end.input("07000000 52 00 2000 84030000 00000000 00000000 00000000", 920);
    // With the timeout at 60, the waits are 60 and then 60 + 30 = 90.
    EXPECT_EQ(sendTimes(2000, 2200), (std::vector<quint32>{2000, 2060, 2150}));
}

TEST(KCP, ResendsAtOnceWhatTwoAcknowledgementsHaveSkipped) {
    End end;
    for (const char* text : {"a", "b", "c"})
        end.kcp.send(bytesOf(text));
    end.flush(0);
    end.input("07000000 52 00 2000 00000000 01000000 00000000 00000000", 5);
    // One skip may be mere reordering, so the first segment is not repeated until the second
    // acknowledgement passes it, still far ahead of its timeout.
    EXPECT_EQ(end.flush(5), "");
    end.input("07000000 52 00 2000 00000000 02000000 00000000 00000000", 6);
    EXPECT_EQ(end.flush(6), QByteArray::fromHex("07000000 51 00 2000 06000000 00000000 00000000 01000000 61"));
}

TEST(KCP, WaitsForAFullPeerAndProbesIt) {
    End end(2);
    end.input("07000000 54 00 0000 00000000 00000000 00000000 00000000");
    for (const char* text : {"a", "b", "c"})
        end.kcp.send(bytesOf(text));
    const QByteArray probe = QByteArray::fromHex("07000000 53 00 2000 00000000 00000000 00000000 00000000");
    // The first flush that finds the peer's window at 0 starts a wait of 7000 ms. The next wait is
    // half as long again, 10,500, which gives 17,500.
    for (const quint32 now : {0, 6999, 7000, 17'499, 17'500})
        EXPECT_EQ(end.flush(now), now == 7000 || now == 17'500 ? probe : "") << now;

    end.input("07000000 54 00 2000 00000000 00000000 00000000 00000000");
    EXPECT_EQ(end.flush(18'000).size(), 2 * 25) << "our own window holds the third back";
}

TEST(KCP, TellsItsWindowWhenProbedAndWhenItOpensAgain) {
    End end(0, 1);
    end.input("07000000 51 00 2000 00000000 00000000 00000000 01000000 61");
    // Sends the acknowledgement now, so that the next flush holds the window report alone.
    end.flush(0);
    end.input("07000000 53 00 2000 00000000 00000000 00000000 00000000");
    EXPECT_EQ(end.flush(10), QByteArray::fromHex("07000000 54 00 0000 00000000 00000000 01000000 00000000"));
    end.kcp.receive();
    // Taking the message opens the window from 0 to 1, and the end reports this without being
    // asked; otherwise the peer would have to wait for its next probe.
    EXPECT_EQ(end.flush(20), QByteArray::fromHex("07000000 54 00 0100 00000000 00000000 01000000 00000000"));
}

} // namespace
