/*
 * Assembles messages from chunks cut anywhere, as a state machine over id, length, extended length
 * and body. `process` collects `expectSize` bytes in `stream`, then `finishStep` interprets them
 * and sets the next step. The state lasts between calls, so a field or a body may continue in the
 * next chunk.
 */
#include "net/framing/MessageReaderTCP.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "net/messages/Messages.h"

#include <QScopeGuard>

namespace Veltor {

SCRIPT_CLASS(MessageReaderTCP)

void MessageReaderTCP::process(QByteArrayView datas, quint32 offset, quint32 length) {
    PATCHABLE(datas, offset, length);
    // Checked before each step, because a handler run by `finishStep` may call `stop`.
    while (length > 0 && !isStopped()) {
        const quint32 size = std::min(length, expectSize);
        stream.append(datas, offset, size);
        m_bytesRead += size;
        offset += size;
        length -= size;
        expectSize -= size;
        if (expectSize == 0)
            finishStep();
    }
}

void MessageReaderTCP::finishStep() {
    // Whatever happens below, the next step starts with an empty stream, and after an error it is a new message.
    const auto clearOnExit = qScopeGuard([this] { stream.clear(); });
    const READ_STATE finished = state;
    expect(READ_STATE_MSGID, sizeof msgid);

    switch (finished) {
    case READ_STATE_MSGID:
        msgid = stream.readUint16();
        // Id 8 has the fixed length 2, so 2 bytes of body follow at once; id 9 is variable, so its
        // length comes first.
        if (const qint16 fixedLength = currentMessage().msglen; fixedLength != Message::variableLength)
            return expectBody(fixedLength);
        return expect(READ_STATE_MSGLEN, sizeof msglen);
    case READ_STATE_MSGLEN:
        msglen = stream.readUint16();
        if (msglen != Message::extendedLengthMark)
            return expectBody(msglen);
        return expect(READ_STATE_MSGLEN_EX, sizeof(quint32));
    case READ_STATE_MSGLEN_EX: return expectBody(stream.readUint32());
    case READ_STATE_BODY: return dispatch(currentMessage(), stream);
    }
}

void MessageReaderTCP::expect(READ_STATE step, quint32 size) {
    state = step;
    expectSize = size;
}

void MessageReaderTCP::expectBody(quint32 size) {
    if (size > maxBodySize)
        throw base::Error(base::format("MessageReader::process: message {0} announces {1} bytes", msgid, size));
    if (size > 0)
        return expect(READ_STATE_BODY, size);
    // An empty body is complete now and must not wait for the next byte to arrive. Clearing
    // removes the header field just read.
    stream.clear();
    dispatch(currentMessage(), stream);
}

const Message& MessageReaderTCP::currentMessage() const {
    const Message* message = findMessage(msgid);
    if (!message)
        throw base::Error(base::format("MessageReader::process: unknown message id {0}", msgid));
    return *message;
}

// Finds nothing until `Messages::init` has filled the map.
const Message* MessageReaderTCP::findMessage(quint16 id) const {
    const auto found = Messages::clientMessages.find(id);
    return found == Messages::clientMessages.end() ? nullptr : found->second;
}

void MessageReaderTCP::dispatch(const Message& message, MemoryStream& body) {
    // Bytes that the handler leaves unread are dropped when `finishStep` clears the stream.
    message.handleMessage(body);
}

} // namespace Veltor

#include "moc_MessageReaderTCP.cpp"
