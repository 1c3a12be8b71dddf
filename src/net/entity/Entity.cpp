/*
 * Takes an entity through entering and leaving the world or a space, and reports each step as an
 * out-event. A transition sets `inWorld` first, then runs its hooks, then announces itself, so
 * hooks and listeners already see the new state. Changes of position and direction are announced
 * while the entity is in the world. The hooks at the end do nothing by default, or return null or
 * an empty list, and subclasses override those they need.
 */
#include "net/entity/Entity.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/app/VLTMath.h"
#include "net/app/VeltorApp.h"
#include "net/entity/EntityCall.h"
#include "net/entity/EntityComponent.h"
#include "net/events/Event.h"
#include "net/events/EventTypes.h"

namespace Veltor {
namespace {

using Hook = void (Entity::*)();

/// Runs `hooks` up to the first that fails, then fires `eventname` whether or not one did.
void runHooksAndAnnounce(Entity& entity, const char* eventname, std::initializer_list<Hook> hooks) {
    // The member pointers dispatch virtually, so a subclass's override runs. If `onEnterWorld`
    // throws, for instance, `onComponentsEnterworld` is skipped, yet the event still goes out.
    try {
        for (const Hook hook : hooks)
            (entity.*hook)();
    } catch (const std::exception& error) {
        Dbg::ERROR_MSG(base::format("{0}::{1}: error={2}", entity.className, eventname, error.what()));
    }
    entity.announce(eventname);
}

} // namespace

SCRIPT_CLASS(Entity)

void Entity::clear() {
    PATCHABLE_STATIC();
}

void Entity::destroy() {
    PATCHABLE();
    // Components go first, so `onDestroy` runs when they have already been told to detach.
    detachComponents();
    onDestroy();
}

bool Entity::isPlayer() const {
    PATCHABLE_R(bool);
    // Without an application no entity counts as the player.
    return VeltorApp::app && id == VeltorApp::app->entity_id;
}

void Entity::announce(const QString& eventname) {
    // The lock gives null when no `shared_ptr` owns the entity. The event then carries a plain
    // pointer, which does not keep the entity alive.
    if (const std::shared_ptr<Entity> self = weak_from_this().lock())
        Event::fireOut(eventname, self);
    else
        Event::fireOut(eventname, this);
}

void Entity::enterWorld() {
    PATCHABLE();
    inWorld = true;
    runHooksAndAnnounce(*this, EventOutTypes::onEnterWorld, {&Entity::onEnterWorld, &Entity::onComponentsEnterworld});
}

void Entity::leaveWorld() {
    PATCHABLE();
    inWorld = false;
    runHooksAndAnnounce(*this, EventOutTypes::onLeaveWorld, {&Entity::onLeaveWorld, &Entity::onComponentsLeaveworld});
}

void Entity::enterSpace() {
    PATCHABLE();
    inWorld = true;
    runHooksAndAnnounce(*this, EventOutTypes::onEnterSpace, {&Entity::onEnterSpace});
    // Changes that came while the entity was out of the world fired no event, so the current
    // values are announced here.
    announce(EventOutTypes::set_position);
    announce(EventOutTypes::set_direction);
}

void Entity::leaveSpace() {
    PATCHABLE();
    inWorld = false;
    runHooksAndAnnounce(*this, EventOutTypes::onLeaveSpace, {&Entity::onLeaveSpace});
}

void Entity::onPositionChanged(const Vector3& oldValue) {
    PATCHABLE(oldValue);
    // The application learns of the player's new position even when the player is not in the world
    // and no event is fired.
    if (isPlayer())
        VeltorApp::app->entityServerPos(position);
    if (inWorld)
        announce(EventOutTypes::set_position);
}

void Entity::onDirectionChanged(const Vector3& oldValue) {
    PATCHABLE(oldValue);
    // In the world the new value is converted in place, so this must run once per received value:
    // a second run would convert it again. Outside the world the new value is given up for the old
    // one.
    direction = inWorld ? VLTMath::toDegrees(direction) : oldValue;
    if (inWorld)
        announce(EventOutTypes::set_direction);
}

// Hooks for subclasses and patches.

EntityCall* Entity::getBaseEntityCall() {
    // On null, `baseCall` quietly sends nothing, while `cellCall` logs an error.
    PATCHABLE_R(EntityCall*);
    return nullptr;
}

EntityCall* Entity::getCellEntityCall() {
    PATCHABLE_R(EntityCall*);
    return nullptr;
}

std::vector<EntityComponent*> Entity::getComponents(const QString& componentName, bool all) {
    PATCHABLE_R(std::vector<EntityComponent*>, componentName, all);
    return {};
}

void Entity::onRemoteMethodCall(MemoryStream& stream) {
    // Nothing is read from the stream here; an override has to decode the push itself.
    PATCHABLE(stream);
}

void Entity::onUpdatePropertys(MemoryStream& stream) {
    PATCHABLE(stream);
}

void Entity::onControlled(bool isControlled_) {
    PATCHABLE(isControlled_);
}

void Entity::__init__() {
    PATCHABLE();
}

void Entity::callPropertysSetMethods() {
    PATCHABLE();
}

void Entity::onDestroy() {
    PATCHABLE();
}

void Entity::onGetBase() {
    PATCHABLE();
}

void Entity::onGetCell() {
    PATCHABLE();
}

void Entity::onLoseCell() {
    PATCHABLE();
}

void Entity::onEnterWorld() {
    PATCHABLE();
}

void Entity::onLeaveWorld() {
    PATCHABLE();
}

void Entity::onEnterSpace() {
    PATCHABLE();
}

void Entity::onLeaveSpace() {
    PATCHABLE();
}

void Entity::onUpdateVolatileData() {
    PATCHABLE();
}

void Entity::attachComponents() {
    PATCHABLE();
}

void Entity::detachComponents() {
    PATCHABLE();
}

void Entity::onComponentsEnterworld() {
    PATCHABLE();
}

void Entity::onComponentsLeaveworld() {
    PATCHABLE();
}

} // namespace Veltor

#include "moc_Entity.cpp"
