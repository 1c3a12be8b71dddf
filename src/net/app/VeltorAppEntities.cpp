#include "net/app/VeltorApp.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "defs/EntityDef.h"
#include "net/Dbg.h"
#include "net/entity/Entity.h"
#include "net/entity/ScriptModule.h"
#include "net/events/Event.h"
#include "net/events/EventTypes.h"

namespace Veltor {

using base::format;

namespace {

/// While a list is shorter than this, the server names its members by one byte.
constexpr size_t oneByteLimit = 256;

void logUnknownEntity(const char* handler, qint32 eid) {
    Dbg::ERROR_MSG(format("Veltor::{0}: entity({1}) not found!", handler, eid));
}

void logUnknownModule(const char* handler, const QString& module) {
    Dbg::ERROR_MSG(format("Veltor::{0}: not found module({1})!", handler, module));
}

std::shared_ptr<Entity> createEntity(const char* handler, const QString& entityType, qint32 eid) {
    const auto module = EntityDef::moduledefs.find(entityType);
    if (module != EntityDef::moduledefs.end())
        return module->second->createEntity(eid);
    logUnknownModule(handler, entityType);
    return nullptr;
}

/// The server leaves the flag out when it is set.
bool readOnGround(MemoryStream& stream) {
    return stream.length() == 0 || stream.readInt8() > 0;
}

/// Runs both hooks as if the entity had just moved to where it is.
void settle(Entity& entity) {
    entity.onDirectionChanged(Vector3(entity.direction));
    entity.onPositionChanged(Vector3(entity.position));
}

template <class T>
void eraseFirst(std::vector<T>& list, const T& value) {
    if (const auto found = std::ranges::find(list, value); found != list.end())
        list.erase(found);
}

} // namespace

// Lookups.

Entity* VeltorApp::player() const {
    PATCHABLE_R(Entity*);
    return findEntity(entity_id);
}

Entity* VeltorApp::findEntity(qint32 entityID) const {
    PATCHABLE_R(Entity*, entityID);
    const auto found = entities.find(entityID);
    return found == entities.end() ? nullptr : found->second.get();
}

std::shared_ptr<Entity> VeltorApp::entityFor(const char* handler, qint32 eid) const {
    if (const auto found = entities.find(eid); found != entities.end())
        return found->second;
    logUnknownEntity(handler, eid);
    return nullptr;
}

bool VeltorApp::holds(const Entity& entity) const {
    return findEntity(entity.id) == &entity;
}

qint32 VeltorApp::getViewEntityIDFromStream(MemoryStream& stream) {
    PATCHABLE_R(qint32, stream);
    if (!_args.useAliasEntityID || _entityIDAliasIDList.size() >= oneByteLimit)
        return stream.readInt32();
    const quint8 alias = stream.readUint8();
    return alias < _entityIDAliasIDList.size() ? _entityIDAliasIDList[alias] : 0;
}

// Creation.

void VeltorApp::Client_onCreatedProxies(quint64 rndUUID, qint32 eid, const QString& entityType) {
    PATCHABLE(rndUUID, eid, entityType);
    Dbg::DEBUG_MSG(format("Veltor::Client_onCreatedProxies: eid({0}), entityType({1})!", eid, entityType));
    entity_uuid = rndUUID;
    entity_id = eid;
    entity_type = entityType;
    if (entities.contains(eid)) {
        replayBufferedUpdate(eid);
        return;
    }

    const auto entity = createEntity("Client_onCreatedProxies", entityType, eid);
    if (!entity)
        return;
    entity->onGetBase();
    entities[eid] = entity;
    replayBufferedUpdate(eid);
    if (initEntity(*entity))
        runPropertyHooks(*entity);
}

bool VeltorApp::initEntity(Entity& entity) {
    entity.__init__();
    if (!holds(entity))
        return false;
    entity.attachComponents();
    entity.inited = true;
    return true;
}

void VeltorApp::runPropertyHooks(Entity& entity) {
    if (_args.isOnInitCallPropertysSetMethods && holds(entity))
        entity.callPropertysSetMethods();
}

// Property updates and server calls.

void VeltorApp::Client_onUpdatePropertys(MemoryStream& stream) {
    PATCHABLE(stream);
    onUpdatePropertys_(stream.readInt32(), stream);
}

void VeltorApp::Client_onUpdatePropertysOptimized(MemoryStream& stream) {
    PATCHABLE(stream);
    onUpdatePropertys_(getViewEntityIDFromStream(stream), stream);
}

void VeltorApp::onUpdatePropertys_(qint32 eid, MemoryStream& stream) {
    PATCHABLE(eid, stream);
    // The server sends an entity's properties ahead of the entity. The copy names its entity in full, however the
    // update named it, so that it is replayed as a plain update.
    if (!entities.contains(eid) && !_bufferedCreateEntityMessages.contains(eid)) {
        MemoryStream copy;
        copy.writeInt32(eid);
        const QByteArray rest = stream.getbuffer();
        copy.append(rest, 0, rest.size());
        _bufferedCreateEntityMessages[eid] = copy.getbuffer();
    } else if (const auto entity = entityFor("Client_onUpdatePropertys", eid)) {
        entity->onUpdatePropertys(stream);
    }
}

/// The copy stays buffered until it has been applied.
void VeltorApp::replayBufferedUpdate(qint32 eid) {
    const auto update = _bufferedCreateEntityMessages.find(eid);
    if (update == _bufferedCreateEntityMessages.end())
        return;
    MemoryStream stream(update->second);
    Client_onUpdatePropertys(stream);
    _bufferedCreateEntityMessages.erase(eid);
}

void VeltorApp::Client_onRemoteMethodCall(MemoryStream& stream) {
    PATCHABLE(stream);
    onRemoteMethodCall_(stream.readInt32(), stream);
}

void VeltorApp::Client_onRemoteMethodCallOptimized(MemoryStream& stream) {
    PATCHABLE(stream);
    onRemoteMethodCall_(getViewEntityIDFromStream(stream), stream);
}

void VeltorApp::onRemoteMethodCall_(qint32 eid, MemoryStream& stream) {
    PATCHABLE(eid, stream);
    if (const auto entity = entityFor("Client_onRemoteMethodCall", eid))
        entity->onRemoteMethodCall(stream);
}

// The world and its spaces.

void VeltorApp::Client_onEntityEnterWorld(MemoryStream& stream) {
    PATCHABLE(stream);
    const qint32 eid = stream.readInt32();
    // The server has given the entity an alias whatever we make of the rest, and the two lists must stay in step.
    if (entity_id > 0 && eid != entity_id)
        _entityIDAliasIDList.push_back(eid);

    const auto& modules = EntityDef::idmoduledefs;
    const quint16 moduleId = modules.size() < oneByteLimit ? stream.readUint8() : stream.readUint16();
    const bool isOnGround = readOnGround(stream);
    const auto module = modules.find(moduleId);
    if (module == modules.end()) {
        logUnknownModule("Client_onEntityEnterWorld", base::toText(moduleId));
    } else if (const auto known = entities.find(eid); known == entities.end()) {
        createInWorld(eid, module->second->name, isOnGround);
    } else if (const auto entity = known->second; !entity->inWorld) {
        bringIntoWorld(*entity, isOnGround);
    }
}

void VeltorApp::bringIntoWorld(Entity& entity, bool isOnGround) {
    _entityIDAliasIDList.clear();
    // Another entity that is known but out of the world stays alive, rather than being destroyed and kept.
    if (&entity == player())
        clearEntities(false);
    else
        dropEntitiesExcept(player(), &entity);
    if (!holds(entity))
        return;
    entity.onGetCell();
    settle(entity);
    _entityServerPos = entity.position;
    entity.isOnGround = isOnGround;
    entity.enterWorld();
    runPropertyHooks(entity);
}

void VeltorApp::createInWorld(qint32 eid, const QString& entityType, bool isOnGround) {
    if (!_bufferedCreateEntityMessages.contains(eid)) {
        logUnknownEntity("Client_onEntityEnterWorld", eid);
        return;
    }
    const auto entity = createEntity("Client_onEntityEnterWorld", entityType, eid);
    if (!entity)
        return;
    entity->onGetCell();
    entities[eid] = entity;
    replayBufferedUpdate(eid);
    entity->isOnGround = isOnGround;
    settle(*entity);
    if (!initEntity(*entity))
        return;
    entity->enterWorld();
    runPropertyHooks(*entity);
}

void VeltorApp::Client_onEntityLeaveWorldOptimized(MemoryStream& stream) {
    PATCHABLE(stream);
    Client_onEntityLeaveWorld(getViewEntityIDFromStream(stream));
}

void VeltorApp::Client_onEntityLeaveWorld(qint32 eid) {
    PATCHABLE(eid);
    const auto entity = entityFor("Client_onEntityLeaveWorld", eid);
    if (!entity)
        return;
    if (eid != entity_id) {
        dropEntity(entity);
        eraseFirst(_entityIDAliasIDList, eid);
        return;
    }
    if (entity->inWorld)
        entity->leaveWorld();
    clearSpace(false);
    entity->onLoseCell();
}

void VeltorApp::Client_onEntityEnterSpace(MemoryStream& stream) {
    PATCHABLE(stream);
    const qint32 eid = stream.readInt32();
    spaceID = stream.readUint32();
    const bool isOnGround = readOnGround(stream);
    if (const auto entity = entityFor("Client_onEntityEnterSpace", eid)) {
        entity->isOnGround = isOnGround;
        _entityServerPos = entity->position;
        entity->enterSpace();
    }
}

void VeltorApp::Client_onEntityLeaveSpace(qint32 eid) {
    PATCHABLE(eid);
    if (const auto entity = entityFor("Client_onEntityLeaveSpace", eid)) {
        entity->leaveSpace();
        clearSpace(false);
    }
}

// Control.

void VeltorApp::Client_onControlEntity(qint32 eid, qint8 isControlled) {
    PATCHABLE(eid, isControlled);
    const auto entity = entityFor("Client_onControlEntity", eid);
    if (!entity)
        return;
    const bool controlled = isControlled != 0;
    if (!controlled)
        eraseFirst(_controlledEntities, entity);
    else if (eid != entity_id)
        _controlledEntities.push_back(entity);
    entity->isControlled = controlled;

    try {
        entity->onControlled(controlled);
        Event::fireOut(EventOutTypes::onControlled, entity, controlled);
    } catch (const std::exception& error) {
        Dbg::ERROR_MSG(format("Veltor::Client_onControlEntity: entity({0}), isControlled({1}), error={2}", eid,
                              controlled, error.what()));
    }
}

// Destruction.

void VeltorApp::Client_onEntityDestroyed(qint32 eid) {
    PATCHABLE(eid);
    Dbg::DEBUG_MSG(format("Veltor::Client_onEntityDestroyed: entity({0})", eid));
    const auto entity = entityFor("Client_onEntityDestroyed", eid);
    if (!entity)
        return;
    if (entity->inWorld && eid == entity_id)
        clearSpace(false);
    dropEntity(entity);
}

void VeltorApp::clearEntities(bool isall) {
    PATCHABLE(isall);
    dropEntitiesExcept(isall ? nullptr : player());
}

void VeltorApp::dropEntitiesExcept(const Entity* first, const Entity* second) {
    _controlledEntities.clear();
    for (const auto snapshot = entities; const auto& entity : snapshot | std::views::values) {
        if (entity.get() != first && entity.get() != second)
            dropEntity(entity);
    }
}

void VeltorApp::dropEntity(const std::shared_ptr<Entity>& entity) {
    if (entity->inWorld)
        entity->leaveWorld();
    if (std::erase(_controlledEntities, entity) > 0)
        entity->announce(EventOutTypes::onLoseControlledEntity);
    if (holds(*entity)) {
        entities.erase(entity->id);
        entity->destroy();
    }
}

} // namespace Veltor
