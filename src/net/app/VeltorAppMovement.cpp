#include "net/app/VeltorApp.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Patch.h"
#include "net/app/SendMessage.h"
#include "net/app/VLTMath.h"
#include "net/entity/Entity.h"
#include "net/events/EventTypes.h"

namespace Veltor {
namespace {

constexpr float absent = VLTMath::VLT_FLT_MAX;
constexpr Vector3 nothing{absent, absent, absent};
constexpr std::array axes{&Vector3::x, &Vector3::y, &Vector3::z};

/// A sync period of this many milliseconds or fewer turns the sync off.
constexpr float shortestSyncPeriod = 0.01F;
/// A move or a turn of no more than this is not reported.
constexpr float smallestReportedMove = 0.001F;

Vector3 readPosition(MemoryStream& stream, bool hasHeight, bool isPacked) {
    if (!isPacked)
        return {stream.readFloat(), hasHeight ? stream.readFloat() : absent, stream.readFloat()};
    const auto [x, z] = stream.readPackXZ();
    return {x, hasHeight ? stream.readPackY() : absent, z};
}

void turn(Entity& entity, const Vector3& angles, bool isPacked) {
    for (const auto axis : axes) {
        if (const float angle = angles.*axis; angle != absent)
            entity.direction.*axis =
                VLTMath::toDegrees(isPacked ? VLTMath::int82angle(base::truncate<qint8>(angle), false) : angle);
    }
    entity.announce(EventOutTypes::set_direction);
}

/// `origin` is set when the position is relative to it.
void move(Entity& entity, const Vector3& position, const Vector3* origin) {
    for (const auto axis : axes) {
        const float coordinate = position.*axis;
        if (origin)
            entity.position.*axis = origin->*axis + (coordinate == absent ? 0 : coordinate);
        else if (coordinate != absent)
            entity.position.*axis = coordinate;
    }
    entity.announce(EventOutTypes::updatePosition);
}

/// Sends the entity's place, after `prefix`, if it has moved or turned since the last report.
template <class... Prefix>
void reportMove(const VeltorApp& app, Entity& entity, const char* message, Prefix... prefix) {
    const bool hasMoved = VLTMath::distance(entity._entityLastLocalPos, entity.position) > smallestReportedMove ||
                          VLTMath::distance(entity._entityLastLocalDir, entity.direction) > smallestReportedMove;
    if (!hasMoved)
        return;
    entity._entityLastLocalPos = entity.position;
    entity._entityLastLocalDir = entity.direction;
    sendMessage(*app.networkInterface(), message, prefix..., entity.position, VLTMath::toRadians(entity.direction),
                static_cast<quint8>(entity.isOnGround), app.spaceID);
}

} // namespace

// Other entities, as the server moves them.

#define VELTOR_DEFINE_FORM(form)                                                                                       \
    void VeltorApp::Client_onUpdateData_##form(MemoryStream& stream) {                                                 \
        PATCHABLE(stream);                                                                                             \
        readMovement(stream, #form, false);                                                                            \
    }                                                                                                                  \
    void VeltorApp::Client_onUpdateData_##form##_optimized(MemoryStream& stream) {                                     \
        PATCHABLE(stream);                                                                                             \
        readMovement(stream, #form, true);                                                                             \
    }
VELTOR_MOVEMENT_FORMS(VELTOR_DEFINE_FORM)
#undef VELTOR_DEFINE_FORM

void VeltorApp::readMovement(MemoryStream& stream, std::string_view form, bool isOptimized) {
    const qint32 eid = getViewEntityIDFromStream(stream);

    Vector3 position = nothing;
    qint8 isOnGround = -1;
    if (form.starts_with('x')) {
        const bool hasHeight = form.starts_with("xyz");
        position = readPosition(stream, hasHeight, isOptimized);
        isOnGround = hasHeight ? 0 : 1;
        form.remove_prefix(form.find('z') + 1);
    }

    const auto readAngle = [&](char letter) -> float {
        if (form.find(letter) == form.npos)
            return absent;
        return isOptimized ? stream.readInt8() : stream.readFloat();
    };
    const float yaw = readAngle('y');
    const float pitch = readAngle('p');
    const float roll = readAngle('r');
    _updateVolatileData(eid, position.x, position.y, position.z, yaw, pitch, roll, isOnGround, isOptimized);
}

void VeltorApp::_updateVolatileData(qint32 entityID, float x, float y, float z, float yaw, float pitch, float roll,
                                    qint8 isOnGround, bool isOptimized) {
    PATCHABLE(entityID, x, y, z, yaw, pitch, roll, isOnGround, isOptimized);
    const auto entity = entityFor("_updateVolatileData", entityID);
    if (!entity)
        return;
    if (isOnGround >= 0)
        entity->isOnGround = isOnGround > 0;

    const Vector3 angles{roll, pitch, yaw};
    const Vector3 position{x, y, z};
    if (angles != nothing)
        turn(*entity, angles, isOptimized);
    if (position != nothing)
        move(*entity, position, isOptimized ? &_entityServerPos : nullptr);
    if (angles != nothing || position != nothing)
        entity->onUpdateVolatileData();
}

void VeltorApp::Client_onUpdateData(MemoryStream& stream) {
    PATCHABLE(stream);
    entityFor("Client_onUpdateData", getViewEntityIDFromStream(stream)); // it carries no movement
}

void VeltorApp::Client_onSetEntityPosAndDir(MemoryStream& stream) {
    PATCHABLE(stream);
    const auto entity = entityFor("Client_onSetEntityPosAndDir", stream.readInt32());
    if (!entity)
        return;
    const Vector3 position = stream.readVector3();
    const Vector3 direction = stream.readVector3();
    const Vector3 oldPosition = std::exchange(entity->position, position);
    const Vector3 oldDirection = std::exchange(entity->direction, direction);
    entity->_entityLastLocalPos = position;
    entity->_entityLastLocalDir = direction;
    entity->onDirectionChanged(oldDirection);
    entity->onPositionChanged(oldPosition);
}

// The player, as the server sees it.

void VeltorApp::entityServerPos(const Vector3& pos) {
    PATCHABLE(pos);
    _entityServerPos = pos;
}

std::shared_ptr<Entity> VeltorApp::steeredPlayer() const {
    Entity* entity = player();
    return entity && entity->isControlled ? entity->shared_from_this() : nullptr;
}

void VeltorApp::Client_onUpdateBasePos(float x, float y, float z) {
    PATCHABLE(x, y, z);
    _entityServerPos = {x, y, z};
    if (const auto entity = steeredPlayer()) {
        entity->position = _entityServerPos;
        entity->announce(EventOutTypes::updatePosition);
        entity->onUpdateVolatileData();
    }
}

void VeltorApp::Client_onUpdateBasePosXZ(float x, float z) {
    PATCHABLE(x, z);
    _entityServerPos = {x, _entityServerPos.y, z};
    if (const auto entity = steeredPlayer()) {
        entity->position = {x, entity->position.y, z};
        entity->announce(EventOutTypes::updatePosition);
        entity->onUpdateVolatileData();
    }
}

void VeltorApp::Client_onUpdateBaseDir(MemoryStream& stream) {
    PATCHABLE(stream);
    const auto [yaw, pitch, roll] = stream.readVector3();
    if (const auto entity = steeredPlayer()) {
        entity->direction = VLTMath::toDegrees(Vector3{roll, pitch, yaw});
        entity->announce(EventOutTypes::set_direction);
        entity->onUpdateVolatileData();
    }
}

// The player and the entities it controls, as the client moves them.

void VeltorApp::updatePlayerToServer() {
    PATCHABLE();
    if (_updatePlayerToServerPeroid <= shortestSyncPeriod || spaceID == 0)
        return;
    const std::chrono::duration<double, std::milli> period(_updatePlayerToServerPeroid);
    if (base::clock::steady() - _lastUpdateToServerTime < period)
        return;
    Entity* self = player();
    if (!self || !self->inWorld || self->isControlled)
        return;

    _lastUpdateToServerTime += duration_cast<std::chrono::microseconds>(period);
    reportMove(*this, *self, "Baseapp_onUpdateDataFromClient");
    for (const auto& entity : _controlledEntities)
        reportMove(*this, *entity, "Baseapp_onUpdateDataFromClientForControlledEntity", entity->id);
}

} // namespace Veltor
