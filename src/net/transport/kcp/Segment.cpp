/*
 * Converts segment headers to and from their 24 little-endian bytes, with a cursor that each field
 * moves on by its own size.
 */
#include "net/transport/kcp/Segment.h"

#include <QtEndian>

namespace Deps {
namespace {

template <class Field>
Field take(const quint8*& cursor) {
    return qFromLittleEndian<Field>(std::exchange(cursor, cursor + sizeof(Field)));
}

template <class Field>
void put(quint8*& cursor, Field value) {
    qToLittleEndian(value, std::exchange(cursor, cursor + sizeof(Field)));
}

} // namespace

SegmentHeader SegmentHeader::read(std::span<const quint8, size> bytes) {
    const quint8* cursor = bytes.data();
    // Braced initialisers run from left to right, so the order of the fields is the order on the
    // wire. The command may be a value outside the enum, which the caller has to check.
    return {.conversation = take<quint32>(cursor),
            .command = static_cast<Command>(take<quint8>(cursor)),
            .fragment = take<quint8>(cursor),
            .window = take<quint16>(cursor),
            .timestamp = take<quint32>(cursor),
            .sequence = take<quint32>(cursor),
            .unacknowledged = take<quint32>(cursor),
            .length = take<quint32>(cursor)};
}

void SegmentHeader::appendTo(Bytes& datagram) const {
    datagram.resize(datagram.size() + size);
    // Taken only after the resize, which may move the buffer.
    quint8* cursor = std::span(datagram).last(size).data();
    put(cursor, conversation);
    put(cursor, static_cast<quint8>(command));
    put(cursor, fragment);
    put(cursor, window);
    put(cursor, timestamp);
    put(cursor, sequence);
    put(cursor, unacknowledged);
    put(cursor, length);
}

} // namespace Deps
