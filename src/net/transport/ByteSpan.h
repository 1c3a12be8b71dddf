#pragma once

#include <QByteArray>

#include <span>

/// Qt's byte arrays as the unsigned bytes that sockets, ciphers and KCP work on.
namespace Veltor {

inline std::span<const quint8> bytesOf(QByteArrayView view) {
    return {reinterpret_cast<const quint8*>(view.data()), static_cast<size_t>(view.size())};
}

inline std::span<quint8> writableBytesOf(QByteArray& array) {
    return {reinterpret_cast<quint8*>(array.data()), static_cast<size_t>(array.size())};
}

} // namespace Veltor
