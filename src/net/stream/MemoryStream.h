#pragma once

#include "base/Reflection.h"
#include "net/stream/ObjectPool.h"
#include "net/stream/Vector.h"

#include <QByteArray>
#include <QString>

namespace Veltor {

/// A byte buffer with a read and a write position, and the little-endian wire form of every primitive type.
///
/// A read that would pass `wpos` throws, as does a fixed-size write that would pass the capacity. Only `append` grows
/// the buffer.
class MemoryStream : public ObjectPool<MemoryStream> {
    Q_GADGET
    SCRIPT_FIELD(int, rpos)
    SCRIPT_FIELD(int, wpos)

public:
    /// The capacity of a new or cleared stream.
    static constexpr int BUFFER_MAX = 5840;
    /// The bytes of an entity call, which carry nothing for a client.
    static constexpr int entitycallSize = 16;

    MemoryStream();
    /// A stream whose unread bytes are `content`.
    explicit MemoryStream(QByteArrayView content);
    MemoryStream(MemoryStream&&) = default;
    MemoryStream& operator=(MemoryStream&&) = default;

    /// The whole buffer; its size is the capacity.
    QByteArray& data();
    /// The unread bytes, in place: good until the stream is next written or cleared.
    QByteArrayView unread() const;
    Q_INVOKABLE void setData(const QByteArray& data);
    /// Like `setData`, but returns the previous buffer.
    Q_INVOKABLE QByteArray setBuffer(const QByteArray& buffer);
    Q_INVOKABLE void swap(Veltor::MemoryStream& stream);

    /// The number of unread bytes.
    Q_INVOKABLE quint32 length() const;
    /// The number of bytes that can still be written.
    Q_INVOKABLE quint32 space() const;
    Q_INVOKABLE void readSkip(quint32 count);
    /// Counts everything as read.
    Q_INVOKABLE void done();
    /// Whether the read position has reached the standard capacity, whatever has been written.
    Q_INVOKABLE bool readEOF() const;
    Q_INVOKABLE void clear();
    Q_INVOKABLE void append(QByteArrayView datas, quint32 offset, quint32 size);
    /// A copy of the unread bytes.
    Q_INVOKABLE QByteArray getbuffer() const;
    /// The last unread bytes as decimal numbers, for debugging.
    Q_INVOKABLE QString toString() const;

    Q_INVOKABLE qint8 readInt8();
    Q_INVOKABLE qint16 readInt16();
    Q_INVOKABLE qint32 readInt32();
    Q_INVOKABLE qint64 readInt64();
    Q_INVOKABLE quint8 readUint8();
    Q_INVOKABLE quint16 readUint16();
    Q_INVOKABLE quint32 readUint32();
    Q_INVOKABLE quint64 readUint64();
    Q_INVOKABLE float readFloat();
    Q_INVOKABLE double readDouble();
    Q_INVOKABLE QString readString();
    Q_INVOKABLE QString readUnicode();
    Q_INVOKABLE QByteArray readBlob();
    Q_INVOKABLE QByteArray readPython();
    Q_INVOKABLE QByteArray readEntitycall();
    Q_INVOKABLE Veltor::Vector2 readVector2();
    Q_INVOKABLE Veltor::Vector3 readVector3();
    Q_INVOKABLE Veltor::Vector4 readVector4();
    /// A horizontal position packed into three bytes. The result's `y` is the position's z.
    Q_INVOKABLE Veltor::Vector2 readPackXZ();
    /// A height packed into two bytes.
    Q_INVOKABLE float readPackY();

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
    /// What the wire's ASCII cannot carry becomes "?". Logs an error and writes nothing when there is no room.
    Q_INVOKABLE void writeString(const QString& value);
    /// Logs an error and writes nothing when there is no room.
    Q_INVOKABLE void writeBlob(const QByteArray& value);
    Q_INVOKABLE void writeEntitycall(const QByteArray& value);
    Q_INVOKABLE void writeVector2(const Veltor::Vector2& value);
    Q_INVOKABLE void writeVector3(const Veltor::Vector3& value);
    Q_INVOKABLE void writeVector4(const Veltor::Vector4& value);

private:
    /// Moves the read position over `count` bytes and returns where they start.
    const char* consume(qint64 count);
    /// Moves the write position over `count` bytes and returns where they start.
    char* claim(qint64 count);
    QByteArrayView consumeBlob();

    QByteArray datas_;
};

} // namespace Veltor
