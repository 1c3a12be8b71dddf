#pragma once

#include "net/framing/Bundle.h"
#include "net/messages/Messages.h"

namespace Veltor {
namespace detail {

// clang-format off
inline void writeField(Bundle& bundle, qint8 value) { bundle.writeInt8(value); }
inline void writeField(Bundle& bundle, quint8 value) { bundle.writeUint8(value); }
inline void writeField(Bundle& bundle, qint32 value) { bundle.writeInt32(value); }
inline void writeField(Bundle& bundle, quint32 value) { bundle.writeUint32(value); }
inline void writeField(Bundle& bundle, quint64 value) { bundle.writeUint64(value); }
inline void writeField(Bundle& bundle, const QString& value) { bundle.writeString(value); }
inline void writeField(Bundle& bundle, const QByteArray& value) { bundle.writeBlob(value); }
inline void writeField(Bundle& bundle, const Vector3& value) { bundle.writeVector3(value); }
// clang-format on

} // namespace detail

/// Sends the message `name`. Each field's type gives its wire form: a text is a STRING and a byte array a BLOB.
template <class... Fields>
void sendMessage(NetworkInterfaceBase& networkInterface, const QString& name, const Fields&... fields) {
    const auto bundle = Bundle::createObject();
    bundle->newMessage(Messages::named(name));
    (detail::writeField(*bundle, fields), ...);
    bundle->send(networkInterface);
}

} // namespace Veltor
