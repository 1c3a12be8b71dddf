/*
 * Cuts messages into queued segments and numbers each one as it moves in flight, where it stays
 * until it is acknowledged by itself or by the peer's running count. Acknowledgements also yield
 * round-trip samples, which set the timeout for resends. The segments in flight stay sorted by
 * sequence, and the search and the early exits here depend on that.
 */
#include "net/transport/kcp/Outbox.h"

#include <algorithm>

namespace Deps {
namespace {

constexpr int minTimeoutMs = 10;
constexpr int maxTimeoutMs = 60'000;
constexpr int overtakingsBeforeResend = 2;

} // namespace

void Outbox::add(ByteView message) {
    // 3000 bytes make three segments of 1376, 1376 and 248 bytes, numbered 2, 1 and 0. An empty
    // message still makes one segment, so it arrives as a message too.
    size_t fragments = std::max<size_t>(1, (message.size() + maxPayloadSize - 1) / maxPayloadSize);
    while (fragments-- > 0) {
        const ByteView payload = message.first(std::min(message.size(), maxPayloadSize));
        message = message.subspan(payload.size());
        m_queued.push_back({{.fragment = static_cast<quint8>(fragments)}, Bytes(payload.begin(), payload.end())});
    }
}

void Outbox::transmitDue(quint32 now, const std::function<void(const SegmentHeader&, ByteView)>& transmit) {
    fillWindow();
    for (Segment& segment : m_inFlight) {
        if (schedule(segment, now))
            transmit(segment.header, segment.payload);
    }
}

void Outbox::notePeerState(const SegmentHeader& header) {
    m_peerWindow = header.window;
    while (!m_inFlight.empty() && ahead(header.unacknowledged, m_inFlight.front().header.sequence) > 0)
        m_inFlight.pop_front();
}

void Outbox::acknowledge(const SegmentHeader& header, quint32 now) {
    if (const qint32 sample = ahead(now, header.timestamp); sample >= 0)
        measureRoundTrip(std::min(sample, maxTimeoutMs));

    const auto position = [&](const Segment& segment) { return ahead(segment.header.sequence, header.sequence); };
    // Searching by distance keeps the order intact across a wrap: around 0xFFFFFFFF, its
    // neighbours 0xFFFFFFFE and 0 lie at -1 and 1. A repeated acknowledgement finds nothing and is
    // ignored.
    const auto found = std::ranges::lower_bound(m_inFlight, 0, {}, position);
    if (found != m_inFlight.end() && position(*found) == 0)
        m_inFlight.erase(found);
}

void Outbox::noteOvertakingBy(quint32 sequence) {
    // A number not yet given out would count against everything in flight.
    if (ahead(sequence, m_nextSequence) >= 0)
        return;
    for (Segment& segment : m_inFlight) {
        if (ahead(sequence, segment.header.sequence) <= 0)
            return;
        ++segment.timesOvertaken;
    }
}

void Outbox::fillWindow() {
    // The window is measured from the oldest unacknowledged segment, not by how many are in
    // flight. With a window of 32 and 10 still open, 41 is the last number to go out, even if 11
    // to 40 have been acknowledged.
    const quint32 oldest = m_inFlight.empty() ? m_nextSequence : m_inFlight.front().header.sequence;
    while (!m_queued.empty() && ahead(m_nextSequence, oldest) < std::min(m_window, m_peerWindow)) {
        m_inFlight.emplace_back(std::move(m_queued.front())).header.sequence = m_nextSequence++;
        m_queued.pop_front();
    }
}

/// Whether the segment goes out now. If so, it is stamped and its next resend is set.
bool Outbox::schedule(Segment& segment, quint32 now) const {
    // With an estimate of 200 the timeouts run 200, 300, 400. A segment overtaken twice goes out
    // early and keeps its timeout.
    if (!segment.wasSent)
        segment.timeout = m_timeout;
    else if (ahead(now, segment.resendAt) >= 0)
        segment.timeout = std::min(segment.timeout + m_timeout / 2, maxTimeoutMs);
    else if (segment.timesOvertaken < overtakingsBeforeResend)
        return false;

    segment.wasSent = true;
    segment.timesOvertaken = 0;
    segment.header.timestamp = now;
    segment.resendAt = now + static_cast<quint32>(segment.timeout);
    return true;
}

/// The smoothing of RFC 6298.
void Outbox::measureRoundTrip(int sample) {
    if (m_roundTrip == 0) {
        m_roundTrip = sample;
        m_roundTripDeviation = sample / 2;
    } else {
        // The deviation comes first because it needs the old average. Samples of 100 and then 60
        // give a deviation of 50, then 47, an average of 100, then 95, and a timeout of 300, then
        // 283.
        m_roundTripDeviation = (3 * m_roundTripDeviation + std::abs(sample - m_roundTrip)) / 4;
        // At least 1, since 0 means that there is no average yet.
        m_roundTrip = std::max(1, (7 * m_roundTrip + sample) / 8);
    }
    m_timeout =
        std::clamp(m_roundTrip + std::max(flushIntervalMs, 4 * m_roundTripDeviation), minTimeoutMs, maxTimeoutMs);
}

} // namespace Deps
