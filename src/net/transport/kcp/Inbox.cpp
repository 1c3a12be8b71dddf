#include "net/transport/kcp/Inbox.h"

#include <algorithm>
#include <utility>

namespace Deps {
namespace {

/// Bounds what a flood can pile up between two flushes. A receipt that is left out costs one resend at most.
constexpr size_t maxReceipts = 8192;

} // namespace

void Inbox::accept(const SegmentHeader& header, ByteView payload) {
    const qint32 position = ahead(header.sequence, m_nextSequence);
    if (position >= m_window)
        return;
    if (m_receipts.size() < maxReceipts)
        m_receipts.push_back({header.sequence, header.timestamp});
    if (position < 0)
        return;
    m_waiting.try_emplace(header.sequence, Fragment{header.fragment, Bytes(payload.begin(), payload.end())});
    joinFragments();
}

std::optional<Bytes> Inbox::takeMessage() {
    if (m_unread.empty())
        return std::nullopt;
    Message message = std::move(m_unread.front());
    m_unread.pop_front();
    m_unreadSegments -= message.segments;
    joinFragments();
    return std::move(message.bytes);
}

std::vector<Inbox::Receipt> Inbox::takeReceipts() {
    return std::exchange(m_receipts, {});
}

quint16 Inbox::freeWindow() const {
    return static_cast<quint16>(std::clamp(m_window - m_unreadSegments, 0, 0xFFFF));
}

void Inbox::joinFragments() {
    while (freeWindow() > 0) {
        const auto next = m_waiting.extract(m_nextSequence);
        if (next.empty())
            return;
        ++m_nextSequence;

        // Only the first fragment's count is believed, so that no peer can keep a message growing for ever.
        const Fragment& fragment = next.mapped();
        m_missingFragments = m_partial.segments == 0 ? fragment.following : m_missingFragments - 1;
        m_partial.bytes.insert(m_partial.bytes.end(), fragment.payload.begin(), fragment.payload.end());
        ++m_partial.segments;
        if (m_missingFragments == 0) {
            m_unreadSegments += m_partial.segments;
            m_unread.push_back(std::exchange(m_partial, {}));
        }
    }
}

} // namespace Deps
