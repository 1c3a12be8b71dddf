/*
 * Walks method calls and property updates in a stream with the help of the entity definitions, and
 * decides which property changes run a hook. An entry starts with a component id and its own id,
 * which readHead takes off the stream before the module's tables are searched. The callback of
 * forEachUpdate must consume exactly one value, because the next head follows directly. Replays
 * read no stream: they announce values already stored.
 */
#include "defs/EntityDecoding.h"

#include "base/Error.h"
#include "base/Text.h"
#include "defs/EntityDef.h"
#include "net/entity/Entity.h"
#include "net/stream/MemoryStream.h"

namespace Veltor::decoding {
namespace {

template <class Key, class Entry>
const std::shared_ptr<Entry>& lookUp(const std::map<Key, std::shared_ptr<Entry>>& table, const Key& key,
                                     const char* kind) {
    const auto found = table.find(key);
    if (found == table.end())
        throw base::Error(base::format("the entity definitions have no {0} {1}", kind, key));
    // The reference points into the table, so a caller that outlives a change of the table must
    // copy the pointer.
    return found->second;
}

quint16 readId(MemoryStream& stream, bool isAlias) {
    return isAlias ? stream.readUint8() : stream.readUint16();
}

/// The id that follows the component id, or nothing when a component is addressed.
std::optional<quint16> readHead(const ScriptModule& module, MemoryStream& stream, bool isAlias) {
    // Components are filed among the properties, so the width of this id follows the property flag
    // even in a method call.
    const quint16 component = readId(stream, module.usePropertyDescrAlias);
    const quint16 id = readId(stream, isAlias);
    if (component == 0)
        return id;
    // The result is unused; the search only makes an unknown component throw.
    lookUp(module.idpropertys, component, "component");
    return std::nullopt;
}

/// Shared, because a hook may rebuild the definitions.
std::shared_ptr<const ScriptModule> moduleNamed(const QString& name) {
    return lookUp(EntityDef::moduledefs, name, "module");
}

// Base properties replay between initialisation and entering the world, the others once in the
// world, and owner-only ones just for the player.
bool reportsReplay(const Entity& entity, const Property& property) {
    if (property.isBase())
        return entity.inited && !entity.inWorld;
    return entity.inWorld && (!property.isOwnerOnly() || entity.isPlayer());
}

} // namespace

std::shared_ptr<const Method> readCallHead(const QString& moduleName, MemoryStream& stream) {
    const auto module = moduleNamed(moduleName);
    const auto id = readHead(*module, stream, module->useMethodDescrAlias);
    // Null tells the caller that the call addresses a component.
    return id ? lookUp(module->idmethods, *id, "method") : nullptr;
}

void forEachUpdate(const QString& moduleName, MemoryStream& stream, const PropertyAction& readValue) {
    const auto module = moduleNamed(moduleName);
    while (stream.length() > 0) {
        const auto id = readHead(*module, stream, module->usePropertyDescrAlias);
        if (!id)
            return;
        readValue(*lookUp(module->idpropertys, *id, "property"));
    }
}

void forEachReplay(const QString& moduleName, const Entity& entity, std::span<const quint16> aliases,
                   const std::function<void(quint16 alias)>& runHook) {
    const auto module = moduleNamed(moduleName);
    for (const quint16 alias : aliases) {
        if (reportsReplay(entity, *lookUp(module->idpropertys, alias, "property")))
            runHook(alias);
    }
}

bool reportsUpdate(const Entity& entity, const Property& property) {
    return property.isBase() ? entity.inited : entity.inWorld;
}

void updateBuiltIn(Entity& entity, const Property& property, MemoryStream& stream) {
    const auto update = [&](Vector3& field, void (Entity::*hook)(const Vector3&)) {
        // The value is read and stored even when no hook may run, which keeps the stream in step;
        // the hook then sees the new value in the field and gets the old one as its argument.
        const Vector3 oldValue = std::exchange(field, stream.readVector3());
        if (reportsUpdate(entity, property))
            (entity.*hook)(oldValue);
    };
    switch (property.properUtype) {
    case Position: update(entity.position, &Entity::onPositionChanged); break;
    case Direction: update(entity.direction, &Entity::onDirectionChanged); break;
    // The value is dropped, but its four bytes must be consumed to reach the next entry.
    case SpaceId: stream.readUint32(); break;
    }
}

void replayBuiltIn(Entity& entity, quint16 alias) {
    switch (alias) {
    // The hook takes a reference, so it gets a copy that stays the same if it changes the entity's
    // position.
    case PositionAlias: entity.onPositionChanged(Vector3(entity.position)); break;
    case DirectionAlias: entity.onDirectionChanged(Vector3(entity.direction)); break;
    }
}

} // namespace Veltor::decoding
