/*
 * Builds messages in a chain of streams and sends them. Each message begins in a fresh stream with
 * its id and, if its length is variable, a two-byte length field that stays zero until the message
 * is closed. The write methods count their bytes through `roomFor` and `checkStream`, which change
 * to a new stream when a value does not fit. `newMessage` must come before the writes of a
 * message, and `send` closes the last one itself.
 */
#include "net/framing/Bundle.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/messages/Message.h"
#include "net/transport/NetworkInterfaceBase.h"

#include <QScopeGuard>
#include <QtEndian>

namespace Veltor {

SCRIPT_CLASS(Bundle)

void Bundle::newMessage(const Message& mt) {
    PATCHABLE(mt);
    // Must run before `msgtype` changes, because the length field and the error text of the
    // previous message depend on it.
    fini(false);
    ++numMessage;
    msgtype = &mt;
    writeUint16(mt.id);
    if (mt.msglen == Message::variableLength)
        writeUint16(0);
    // The id and the length field went through `checkStream` too, but only the body counts.
    messageLength = 0;
}

void Bundle::fini(bool issend) {
    PATCHABLE(issend);
    if (numMessage > 0) {
        // 65535 marks an extended length on the wire, so the longest body that can be sent is
        // 65534 bytes.
        if (m_hasOversizedValue || messageLength >= Message::extendedLengthMark) {
            dropMessage();
        } else {
            // The length goes in first: `completeStream` would move the stream and spoil the index
            // that finds the header.
            writeMsgLength();
            completeStream();
        }
    }
    if (issend) {
        numMessage = 0;
        msgtype = nullptr;
    }
    _curMsgStreamIndex = 0;
    m_hasOversizedValue = false;
}

void Bundle::send(NetworkInterfaceBase& networkInterface) {
    PATCHABLE(networkInterface);
    // Runs on every way out, so the messages are also discarded when the interface is invalid.
    const auto clearOnExit = qScopeGuard([this] { clear(); });
    fini(true);
    if (!networkInterface.valid())
        return Dbg::ERROR_MSG("Bundle::send: networkInterface invalid!");
    for (const auto& chunk : streamList)
        networkInterface.send(*chunk);
}

void Bundle::clear() {
    PATCHABLE();
    streamList.clear();
    stream->clear();
    numMessage = messageLength = _curMsgStreamIndex = 0;
    msgtype = nullptr;
    m_hasOversizedValue = false;
}

void Bundle::checkStream(int size) {
    PATCHABLE(size);
    // A value is not split: with 3 bytes left, a 4-byte value goes whole into the next stream.
    if (qint64{size} > stream->space()) {
        completeStream();
        ++_curMsgStreamIndex;
    }
    messageLength += size;
}

void Bundle::writeMsgLength() {
    PATCHABLE();
    if (!msgtype || msgtype->msglen != Message::variableLength)
        return;
    // The current stream is not in the list yet. With 5 streams listed, 2 of them completed by
    // this message, its header is in entry 3.
    const auto& header =
        _curMsgStreamIndex == 0 ? stream : base::at(streamList, std::ssize(streamList) - _curMsgStreamIndex);
    qToLittleEndian<quint16>(messageLength, header->data().data() + sizeof msgtype->id);
}

MemoryStream& Bundle::roomFor(qsizetype size) {
    checkStream(size);
    return *stream;
}

bool Bundle::accepts(qsizetype size) {
    // Stays set until the message is closed, so later strings and blobs are skipped too and `fini`
    // drops the message.
    m_hasOversizedValue |= size > MemoryStream::BUFFER_MAX;
    return !m_hasOversizedValue;
}

void Bundle::completeStream() {
    streamList.push_back(std::exchange(stream, MemoryStream::createObject()));
}

void Bundle::dropMessage() {
    Dbg::ERROR_MSG(
        base::format("Bundle::fini: {0} is too large and is not sent!", msgtype ? msgtype->name : "a message"));
    // Removes only the streams of this message; earlier messages stay queued.
    streamList.resize(streamList.size() - _curMsgStreamIndex);
    stream->clear();
    messageLength = 0; // so that closing it again does not report it again
}

void Bundle::writeInt8(qint8 value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeInt8(value);
}

void Bundle::writeInt16(qint16 value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeInt16(value);
}

void Bundle::writeInt32(qint32 value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeInt32(value);
}

void Bundle::writeInt64(qint64 value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeInt64(value);
}

void Bundle::writeUint8(quint8 value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeUint8(value);
}

void Bundle::writeUint16(quint16 value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeUint16(value);
}

void Bundle::writeUint32(quint32 value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeUint32(value);
}

void Bundle::writeUint64(quint64 value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeUint64(value);
}

void Bundle::writeFloat(float value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeFloat(value);
}

void Bundle::writeDouble(double value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeDouble(value);
}

void Bundle::writeVector2(const Vector2& value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeVector2(value);
}

void Bundle::writeVector3(const Vector3& value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeVector3(value);
}

void Bundle::writeVector4(const Vector4& value) {
    PATCHABLE(value);
    roomFor(sizeof value).writeVector4(value);
}

void Bundle::writeString(const QString& value) {
    PATCHABLE(value);
    // One byte more than the characters is counted: "abc" needs 4.
    if (const qsizetype size = value.size() + 1; accepts(size))
        roomFor(size).writeString(value);
}

void Bundle::writeUnicode(const QString& value) {
    PATCHABLE(value);
    // Converted first, as the size check must count UTF-8 bytes, not characters.
    writeBlob(value.toUtf8());
}

void Bundle::writeBlob(const QByteArray& value) {
    PATCHABLE(value);
    if (const qsizetype size = sizeof(quint32) + value.size(); accepts(size))
        roomFor(size).writeBlob(value);
}

void Bundle::writePython(const QByteArray& value) {
    PATCHABLE(value);
    writeBlob(value);
}

void Bundle::writeEntitycall(const QByteArray& value) {
    PATCHABLE(value);
    roomFor(MemoryStream::entitycallSize).writeEntitycall(value);
}

} // namespace Veltor

#include "moc_Bundle.cpp"
