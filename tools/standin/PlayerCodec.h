#pragma once

#include "standin/Request.h"

namespace Veltor {
class MemoryStream;
}

/// The player's traffic from the server's end, made from the same rows as the client's. It needs neither the client
/// application nor EntityDef, and is safe to use from any thread.
///
/// Values are the client's own types (`int`, `quint64`, `QString`, `Veltor::bd`, `std::vector<Veltor::bd>`, ...); the
/// writers also take whatever `base::convertVariant` can turn into those. They grow the stream as needed. An unknown
/// name or id, or a value that does not fit, throws.
namespace standin::codec {

/// Reads what follows the entity id in `Entity_onRemoteMethodCall`: component id, method id and arguments.
Request readRequest(Veltor::MemoryStream& stream);

/// Appends one entry of what follows the entity id in `Client_onUpdatePropertys`.
void writeProperty(Veltor::MemoryStream& stream, const QString& name, const QVariant& value);

/// Appends what follows the entity id in `Client_onRemoteMethodCall`.
void writeServerCall(Veltor::MemoryStream& stream, const QString& name, const QVariantList& arguments);

} // namespace standin::codec
