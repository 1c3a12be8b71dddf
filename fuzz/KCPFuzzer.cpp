/*
 * Plays a KCP conversation through steps drawn from the fuzzer's input: datagrams coming in,
 * messages sent and received, time passing. Whatever `kcp` puts out goes through `check` into a
 * second conversation, `soundPeer`, and a refusal there aborts the run. Time is the variable
 * `now`, which only `Wait` moves on.
 */
#include "net/transport/kcp/KCP.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace Deps;

constexpr quint32 conversation = 7;

// `ConsumeEnum` draws from 0 to `kMaxValue`, so a step added at the end must become the new
// maximum.
enum class Step { RawDatagram, Segment, Send, Receive, Wait, kMaxValue = Wait };

/// A segment that passes the checks at the door, with numbers near those in use.
Bytes plausibleSegment(FuzzedDataProvider& input) {
    const Bytes payload = input.ConsumeBytes<quint8>(input.ConsumeIntegralInRange<size_t>(0, 8));
    // The numbers come from a signed byte, so they fall on both sides of the wrap: -1 becomes
    // 4294967295. The length is that of the payload actually drawn, which is shorter than asked
    // for when the input runs out.
    const SegmentHeader header{.conversation = conversation,
                               .command = input.PickValueInArray(
                                   {Command::Push, Command::Acknowledge, Command::WindowProbe, Command::WindowAnswer}),
                               .fragment = input.ConsumeIntegral<quint8>(),
                               .window = input.ConsumeIntegral<quint8>(),
                               .timestamp = input.ConsumeIntegral<quint32>(),
                               .sequence = static_cast<quint32>(input.ConsumeIntegral<qint8>()),
                               .unacknowledged = static_cast<quint32>(input.ConsumeIntegral<qint8>()),
                               .length = static_cast<quint32>(payload.size())};
    Bytes datagram;
    header.appendTo(datagram);
    datagram.insert(datagram.end(), payload.begin(), payload.end());
    return datagram;
}

} // namespace

/// Whatever a peer sends and whenever, a conversation keeps putting out datagrams that a sound peer accepts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Starts anywhere in the 32 bits, so that the clock's wrap to 0 is reached too.
    auto now = input.ConsumeIntegral<quint32>();
    const int window = input.ConsumeIntegralInRange(0, 40);

    // It serves only as a judge, so its own output is dropped.
    KCP soundPeer(conversation, [](ByteView) {});
    const auto check = [&](ByteView datagram) {
        if (datagram.size() > maxDatagramSize || !soundPeer.input(datagram, now))
            qFatal("a malformed datagram went out");
    };
    KCP kcp(conversation, check, window, window);

    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeEnum<Step>()) {
        // The result is ignored: refusing such bytes is fine, as long as later output stays well
        // formed.
        case Step::RawDatagram: kcp.input(input.ConsumeBytes<quint8>(input.ConsumeIntegral<quint8>()), now); break;
        case Step::Segment: kcp.input(plausibleSegment(input), now); break;
        case Step::Send: kcp.send(Bytes(input.ConsumeIntegralInRange<size_t>(0, 3 * maxPayloadSize))); break;
        case Step::Receive: kcp.receive(); break;
        case Step::Wait:
            now += input.ConsumeIntegral<quint16>();
            // A wait of 0 or less fails as well, since a caller that sleeps until the returned
            // time would then spin.
            if (const qint32 wait = ahead(kcp.update(now), now); wait <= 0 || wait > flushIntervalMs)
                qFatal("the next update is not within one interval");
            break;
        }
    }
    return 0;
}
