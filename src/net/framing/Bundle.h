#pragma once

#include "net/stream/MemoryStream.h"

namespace Veltor {

class Message;
class NetworkInterfaceBase;

/// Builds outgoing messages: frames them, spreads a long one over several streams, and hands them to the interface.
///
///     const auto bundle = Bundle::createObject();
///     bundle->newMessage(Messages::named("Loginapp_reqAccountResetPassword"));
///     bundle->writeString(username);
///     bundle->send(*networkInterface);
///
/// A message that the wire cannot carry (a value larger than a stream, a body too long for its length field) is
/// logged as an error and left out whole.
class Bundle : public ObjectPool<Bundle> {
    Q_GADGET
    SCRIPT_FIELD(int, numMessage)
    SCRIPT_FIELD(int, messageLength)

public:
    Bundle() = default;
    Q_DISABLE_COPY_MOVE(Bundle)

    /// Closes the current message, if any, and starts another.
    Q_INVOKABLE void newMessage(const Veltor::Message& mt);
    /// Closes the current message and moves its last stream to `streamList`.
    Q_INVOKABLE void fini(bool issend);
    /// Sends every message and clears the bundle, which returns to the pool with its handle.
    void send(NetworkInterfaceBase& networkInterface);
    Q_INVOKABLE void clear();

    /// Counts `size` more bytes of body, and moves on to a fresh stream when they do not fit the current one.
    Q_INVOKABLE void checkStream(int size);
    /// Fills in the length field of a variable-length message.
    Q_INVOKABLE void writeMsgLength();
    /// Whether a value of the current message was left out for being larger than a stream.
    bool hasOversizedValue() const { return m_hasOversizedValue; }

    Q_INVOKABLE void writeInt8(qint8 value);
    Q_INVOKABLE void writeInt16(qint16 value);
    Q_INVOKABLE void writeInt32(qint32 value);
    Q_INVOKABLE void writeInt64(qint64 value);
    Q_INVOKABLE void writeUint8(quint8 value);
    Q_INVOKABLE void writeUint16(quint16 value);
    Q_INVOKABLE void writeUint32(quint32 value);
    Q_INVOKABLE void writeUint64(quint64 value);
    Q_INVOKABLE void writeFloat(float value);
    Q_INVOKABLE void writeDouble(double value);
    Q_INVOKABLE void writeString(const QString& value);
    Q_INVOKABLE void writeUnicode(const QString& value);
    Q_INVOKABLE void writeBlob(const QByteArray& value);
    Q_INVOKABLE void writePython(const QByteArray& value);
    Q_INVOKABLE void writeEntitycall(const QByteArray& value);
    Q_INVOKABLE void writeVector2(const Veltor::Vector2& value);
    Q_INVOKABLE void writeVector3(const Veltor::Vector3& value);
    Q_INVOKABLE void writeVector4(const Veltor::Vector4& value);

    /// The stream being written.
    Pooled<MemoryStream> stream = MemoryStream::createObject();
    /// The completed streams, in the order in which they go out.
    std::vector<Pooled<MemoryStream>> streamList;
    const Message* msgtype = nullptr;

private:
    /// The stream in which `size` more bytes are to be written.
    MemoryStream& roomFor(qsizetype size);
    /// Whether a value of that size can be written at all. One that cannot spoils its message.
    bool accepts(qsizetype size);
    void completeStream();
    void dropMessage();

    /// How many streams the current message has completed.
    int _curMsgStreamIndex = 0;
    bool m_hasOversizedValue = false;
};

} // namespace Veltor
