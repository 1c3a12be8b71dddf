#pragma once

#include "net/transport/kcp/Segment.h"

#include <deque>
#include <optional>
#include <unordered_map>

namespace Deps {

/// The receiving half of a conversation: puts segments in order and joins them into messages.
class Inbox {
public:
    /// What the peer is told about one of its segments.
    struct Receipt {
        quint32 sequence;
        quint32 timestamp;
    };

    explicit Inbox(int window) : m_window(window) {}

    /// Takes a data segment. One beyond the window is dropped; a repeated one only earns another receipt.
    void accept(const SegmentHeader& header, ByteView payload);

    std::optional<Bytes> takeMessage();
    std::vector<Receipt> takeReceipts();

    quint32 nextSequence() const { return m_nextSequence; }

    /// Only unread whole messages use the window up, so a message of more segments than the window still arrives.
    quint16 freeWindow() const;

private:
    struct Fragment {
        quint8 following;
        Bytes payload;
    };
    struct Message {
        int segments = 0;
        Bytes bytes;
    };

    void joinFragments();

    int m_window;
    quint32 m_nextSequence = 0;
    std::unordered_map<quint32, Fragment> m_waiting;
    Message m_partial;
    size_t m_missingFragments = 0;
    std::deque<Message> m_unread;
    int m_unreadSegments = 0;
    std::vector<Receipt> m_receipts;
};

} // namespace Deps
