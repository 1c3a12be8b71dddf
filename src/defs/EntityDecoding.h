#pragma once

#include "net/entity/ScriptModule.h"

#include <functional>
#include <span>

namespace Veltor {
class MemoryStream;
}

/// What the decoders of all entities share: the heads of pushes, the gates of hooks and the built-in properties.
namespace Veltor::decoding {

/// The ids of the properties that every entity has.
enum BuiltInProperty : quint16 { Position = 40000, Direction = 40001, SpaceId = 40002 };
/// Their aliases, which every module gives them.
enum BuiltInAlias : quint16 { PositionAlias = 1, DirectionAlias = 2 };

using PropertyAction = std::function<void(const Property&)>;

/// Reads the head of a server call and gives the method it names, or null when it addresses a component. Throws on an
/// id that the module lacks.
std::shared_ptr<const Method> readCallHead(const QString& moduleName, MemoryStream& stream);

/// Reads the head of each entry of a property update and lets `readValue` take the rest. An entry that addresses a
/// component ends the update; an id that the module lacks throws.
void forEachUpdate(const QString& moduleName, MemoryStream& stream, const PropertyAction& readValue);

/// Visits the aliases in the order given and hands on those whose hooks a replay runs. Throws on an alias that the
/// module lacks.
void forEachReplay(const QString& moduleName, const Entity& entity, std::span<const quint16> aliases,
                   const std::function<void(quint16 alias)>& runHook);

/// Whether the property's hook runs on an update.
bool reportsUpdate(const Entity& entity, const Property& property);

/// Both leave any other than a built-in property alone.
void updateBuiltIn(Entity& entity, const Property& property, MemoryStream& stream);
void replayBuiltIn(Entity& entity, quint16 alias);

} // namespace Veltor::decoding
