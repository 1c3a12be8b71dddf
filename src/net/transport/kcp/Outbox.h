#pragma once

#include "net/transport/kcp/Segment.h"

#include <deque>
#include <functional>

namespace Deps {

/// The sending half of a conversation: cuts messages into segments and repeats each until it is acknowledged.
class Outbox {
public:
    explicit Outbox(int window) : m_window(window) {}

    void add(ByteView message);

    /// Calls `transmit` for each segment that is new and inside both windows, timed out, or overtaken.
    void transmitDue(quint32 now, const std::function<void(const SegmentHeader&, ByteView)>& transmit);

    /// Learns from any segment of the peer how far it has received and how much room it has.
    void notePeerState(const SegmentHeader& header);
    void acknowledge(const SegmentHeader& header, quint32 now);
    /// Counts against every earlier segment that the peer has acknowledged `sequence`.
    void noteOvertakingBy(quint32 sequence);

    bool isPeerFull() const { return m_peerWindow == 0; }

private:
    struct Segment {
        SegmentHeader header;
        Bytes payload;
        bool wasSent = false;
        int timeout = 0;
        int timesOvertaken = 0;
        quint32 resendAt = 0;
    };

    static constexpr int initialTimeoutMs = 200;

    void fillWindow();
    bool schedule(Segment& segment, quint32 now) const;
    void measureRoundTrip(int sample);

    int m_window;
    int m_peerWindow = defaultWindow;
    quint32 m_nextSequence = 0;
    std::deque<Segment> m_queued;
    std::deque<Segment> m_inFlight;
    int m_roundTrip = 0;
    int m_roundTripDeviation = 0;
    int m_timeout = initialTimeoutMs;
};

} // namespace Deps
