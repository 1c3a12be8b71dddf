#pragma once

#include <QtGlobal>

#include <span>
#include <vector>

/// The KCP protocol, free of sockets, clocks and the rest of the client.
namespace Deps {

using Bytes = std::vector<quint8>;
using ByteView = std::span<const quint8>;

enum class Command : quint8 { Push = 81, Acknowledge = 82, WindowProbe = 83, WindowAnswer = 84 };

/// What stands before every payload in a datagram, in wire order.
struct SegmentHeader {
    static constexpr size_t size = 24;

    quint32 conversation = 0;
    Command command = Command::Push;
    /// How many segments of the same message follow this one.
    quint8 fragment = 0;
    /// How many more segments the sender has room for.
    quint16 window = 0;
    quint32 timestamp = 0;
    quint32 sequence = 0;
    /// The sender has received every segment before this number.
    quint32 unacknowledged = 0;
    quint32 length = 0;

    static SegmentHeader read(std::span<const quint8, size> bytes);
    void appendTo(Bytes& datagram) const;
};

inline constexpr size_t maxDatagramSize = 1400;
inline constexpr size_t maxPayloadSize = maxDatagramSize - SegmentHeader::size;
inline constexpr size_t maxFragments = 255;
inline constexpr size_t maxMessageSize = maxFragments * maxPayloadSize;
inline constexpr int defaultWindow = 32;
inline constexpr int flushIntervalMs = 10;

/// How far `a` is past `b`, for times and sequence numbers, which both wrap.
constexpr qint32 ahead(quint32 a, quint32 b) {
    return static_cast<qint32>(a - b);
}

} // namespace Deps
