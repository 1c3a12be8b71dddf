#pragma once

#include "net/transport/kcp/Inbox.h"
#include "net/transport/kcp/Outbox.h"

#include <functional>

namespace Deps {

/// One end of a KCP conversation: whole messages, once and in order, over datagrams that may be lost, doubled or late.
///
/// It runs the protocol as the game servers do: message mode, no-delay, fast resend, no congestion window. It owns no
/// socket and reads no clock; every `now` is a millisecond count that may wrap. One thread at a time.
class KCP {
public:
    /// Puts one datagram on the wire. It must not call back into the conversation.
    using OutputDelegate = std::function<void(ByteView datagram)>;

    /// The windows count segments; one below 1 stands for the protocol's default.
    KCP(quint32 conversation, OutputDelegate output, int sendWindow = 0, int receiveWindow = 0);

    /// Queues a message for the next flush. Refuses one of more than `maxMessageSize` bytes.
    bool send(ByteView message);

    /// Takes in a datagram. False when it is cut short, of another conversation or has an unknown command.
    bool input(ByteView datagram, quint32 now);

    /// The next whole message, if one has arrived.
    std::optional<Bytes> receive();

    /// Flushes if a flush is due, and returns the time at which the next one is.
    quint32 update(quint32 now);

    /// Sends what is due: acknowledgements, window probes and answers, new segments and repeated ones.
    void flush(quint32 now);

private:
    bool isProbeDue(quint32 now);
    void write(SegmentHeader header, ByteView payload = {});
    void sendDatagram();

    quint32 m_conversation;
    OutputDelegate m_output;
    Outbox m_outbox;
    Inbox m_inbox;
    Bytes m_datagram;
    std::optional<quint32> m_flushAt;
    quint32 m_probeAt = 0;
    quint32 m_probeWait = 0;
    bool m_owesWindowAnswer = false;
};

} // namespace Deps
