/*
 * Reads a component's image from a stream and gives empty defaults for the component's hooks.
 * `createFromStream` takes the head itself and leaves the properties to the virtual
 * `onUpdatePropertys`, where a subclass must consume them.
 */
#include "net/entity/EntityComponent.h"

#include "base/Patch.h"
#include "net/entity/Entity.h"
#include "net/entity/ScriptModule.h"
#include "net/stream/MemoryStream.h"

namespace Veltor {

SCRIPT_CLASS(EntityComponent)

void EntityComponent::createFromStream(MemoryStream& stream) {
    PATCHABLE(stream);
    // Sent in four bytes but kept in two, so the type must be at most 65535.
    componentType = static_cast<quint16>(stream.readInt32());
    ownerID = stream.readInt32();
    // These two bytes are passed over so that the count is read from the right place; the head
    // takes 4 + 4 + 2 + 2 = 12 bytes.
    stream.readSkip(sizeof(quint16));
    if (const quint16 count = stream.readUint16(); count > 0)
        onUpdatePropertys(0, stream, count);
}

// Hooks for subclasses and patches.

ScriptModule* EntityComponent::getScriptModule() {
    PATCHABLE_R(ScriptModule*);
    return nullptr;
}

void EntityComponent::onRemoteMethodCall(quint16 methodUtype, MemoryStream& stream) {
    PATCHABLE(methodUtype, stream);
}

void EntityComponent::onUpdatePropertys(quint16 propUtype, MemoryStream& stream, int maxCount) {
    PATCHABLE(propUtype, stream, maxCount);
}

void EntityComponent::onAttached(Entity* ownerEntity) {
    PATCHABLE(ownerEntity);
}

void EntityComponent::onDetached(Entity* ownerEntity) {
    PATCHABLE(ownerEntity);
}

void EntityComponent::onEnterworld() {
    PATCHABLE();
}

void EntityComponent::onLeaveworld() {
    PATCHABLE();
}

void EntityComponent::onGetBase() {
    PATCHABLE();
}

void EntityComponent::onGetCell() {
    PATCHABLE();
}

void EntityComponent::onLoseCell() {
    PATCHABLE();
}

void EntityComponent::callPropertysSetMethods() {
    PATCHABLE();
}

} // namespace Veltor

#include "moc_EntityComponent.cpp"
