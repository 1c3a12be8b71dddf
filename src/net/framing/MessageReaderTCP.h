#pragma once

#include "net/framing/MessageReaderBase.h"
#include "net/stream/MemoryStream.h"

namespace Veltor {

class Message;

/// Cuts a byte stream into messages and dispatches each as soon as it is complete.
class MessageReaderTCP : public MessageReaderBase {
    Q_GADGET

public:
    enum READ_STATE { READ_STATE_MSGID, READ_STATE_MSGLEN, READ_STATE_MSGLEN_EX, READ_STATE_BODY };
    Q_ENUM(READ_STATE)

    /// A longer body is an error, so that a peer cannot make us collect without end.
    static constexpr quint32 maxBodySize = 16 * 1024 * 1024;

    void process(QByteArrayView datas, quint32 offset, quint32 length) override;

    SCRIPT_FIELD(quint16, msgid)
    SCRIPT_FIELD(quint16, msglen)
    SCRIPT_FIELD(quint32, expectSize, sizeof(quint16))
    SCRIPT_FIELD(READ_STATE, state, READ_STATE_MSGID)

    /// Collects the header field or the body being read.
    MemoryStream stream;

protected:
    /// The client message of that id, or null. A reader for the servers' end overrides this and `dispatch`.
    virtual const Message* findMessage(quint16 id) const;
    virtual void dispatch(const Message& message, MemoryStream& body);

private:
    void finishStep();
    void expect(READ_STATE step, quint32 size);
    void expectBody(quint32 size);
    const Message& currentMessage() const;
};

} // namespace Veltor
