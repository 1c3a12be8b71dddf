/*
 * Connects the two halves of a conversation to the datagrams on the wire. Incoming datagrams are
 * cut into segments, with data going to the inbox and acknowledgements to the outbox. Nothing is
 * sent at that moment: receipts, probes and due segments leave in a flush, so the owner must keep
 * calling `update`. Outgoing segments gather in one buffer that is handed over whenever it is full
 * and at the end of the flush.
 */
#include "net/transport/kcp/KCP.h"

#include <algorithm>
#include <utility>

namespace Deps {
namespace {

constexpr quint32 firstProbeWaitMs = 7'000;
constexpr quint32 longestProbeWaitMs = 120'000;

int windowOrDefault(int window) {
    return window < 1 ? defaultWindow : window;
}

bool isKnown(Command command) {
    return command >= Command::Push && command <= Command::WindowAnswer;
}

} // namespace

KCP::KCP(quint32 conversation, OutputDelegate output, int sendWindow, int receiveWindow)
    : m_conversation(conversation), m_output(std::move(output)), m_outbox(windowOrDefault(sendWindow)),
      m_inbox(windowOrDefault(receiveWindow)) {}

bool KCP::send(ByteView message) {
    if (message.size() > maxMessageSize)
        return false;
    m_outbox.add(message);
    return true;
}

bool KCP::input(ByteView datagram, quint32 now) {
    if (datagram.size() < SegmentHeader::size)
        return false;

    std::optional<quint32> newestAcknowledged;
    while (datagram.size() >= SegmentHeader::size) {
        const auto header = SegmentHeader::read(datagram.first<SegmentHeader::size>());
        datagram = datagram.subspan(SegmentHeader::size);
        // `length` comes from the peer and must fit into what is left, or `first` below would
        // reach past the datagram. Segments ahead of a rejected one have already taken effect.
        if (header.conversation != m_conversation || header.length > datagram.size() || !isKnown(header.command))
            return false;

        m_outbox.notePeerState(header);
        switch (header.command) {
        case Command::Push: m_inbox.accept(header, datagram.first(header.length)); break;
        case Command::Acknowledge:
            m_outbox.acknowledge(header, now);
            if (!newestAcknowledged || ahead(header.sequence, *newestAcknowledged) > 0)
                newestAcknowledged = header.sequence;
            break;
        case Command::WindowProbe: m_owesWindowAnswer = true; break;
        case Command::WindowAnswer: break; // all it says is in the header
        }
        datagram = datagram.subspan(header.length);
    }
    // Told once per datagram, so acknowledgements of 5, 6 and 7 arriving together count as one
    // overtaking of segment 4, not three.
    if (newestAcknowledged)
        m_outbox.noteOvertakingBy(*newestAcknowledged);
    return true;
}

std::optional<Bytes> KCP::receive() {
    const bool wasFull = m_inbox.freeWindow() == 0;
    auto message = m_inbox.takeMessage();
    // The peer has stopped sending, and would otherwise wait for its next probe.
    if (wasFull && m_inbox.freeWindow() > 0)
        m_owesWindowAnswer = true;
    return message;
}

quint32 KCP::update(quint32 now) {
    const qint32 late = ahead(now, m_flushAt.value_or(now));
    // With a flush due at 100, a call at 104 flushes and sets 110, which keeps the beat. A call at
    // 95 only returns 100. At 115, or at 80, the clock has strayed too far, so it flushes and
    // starts a new beat from `now`.
    const bool isOnBeat = late >= -flushIntervalMs && late < flushIntervalMs;
    if (!isOnBeat || late >= 0) {
        m_flushAt = (isOnBeat ? m_flushAt.value_or(now) : now) + flushIntervalMs;
        flush(now);
    }
    return *m_flushAt;
}

void KCP::flush(quint32 now) {
    // The peer's own timestamp goes back to it, so that it can measure the round trip without
    // comparing clocks.
    for (const auto& [sequence, timestamp] : m_inbox.takeReceipts())
        write({.command = Command::Acknowledge, .timestamp = timestamp, .sequence = sequence});
    if (isProbeDue(now))
        write({.command = Command::WindowProbe});
    if (std::exchange(m_owesWindowAnswer, false))
        write({.command = Command::WindowAnswer});
    m_outbox.transmitDue(now, [this](const SegmentHeader& header, ByteView payload) { write(header, payload); });
    sendDatagram();
}

/// While the peer has no room it is asked again and again, each time after a wait half as long again.
bool KCP::isProbeDue(quint32 now) {
    if (!m_outbox.isPeerFull()) {
        m_probeWait = 0;
        return false;
    }
    const bool isWaiting = m_probeWait > 0;
    if (isWaiting && ahead(now, m_probeAt) < 0)
        return false;
    // The first pass raises 0 to 7000 and only starts the wait. When that has run out, a probe
    // goes out and the next wait is 10500, then 15750, up to 120000.
    m_probeWait = std::clamp(m_probeWait + m_probeWait / 2, firstProbeWaitMs, longestProbeWaitMs);
    m_probeAt = now + m_probeWait;
    return isWaiting;
}

void KCP::write(SegmentHeader header, ByteView payload) {
    // A full payload of 1376 bytes plus the 24 of its header makes exactly 1400, so a single
    // segment always fits into an empty buffer.
    if (m_datagram.size() + SegmentHeader::size + payload.size() > maxDatagramSize)
        sendDatagram();
    header.conversation = m_conversation;
    // Window and next sequence are read as each segment is written, so even a resent one carries
    // the current state.
    header.window = m_inbox.freeWindow();
    header.unacknowledged = m_inbox.nextSequence();
    header.length = static_cast<quint32>(payload.size());
    header.appendTo(m_datagram);
    m_datagram.insert(m_datagram.end(), payload.begin(), payload.end());
}

void KCP::sendDatagram() {
    // The delegate gets a view of the buffer that is cleared right afterwards, so it must not keep
    // it.
    if (!m_datagram.empty())
        m_output(m_datagram);
    m_datagram.clear();
}

} // namespace Deps
