#pragma once

#include "base/Reflection.h"
#include "net/stream/Vector.h"

#include <memory>
#include <vector>

namespace Veltor {

class EntityCall;
class EntityComponent;
class MemoryStream;

/// Something on the server that the client knows of. The client application holds each one by `std::shared_ptr`.
class Entity : public QObject, public std::enable_shared_from_this<Entity> {
    Q_OBJECT
    Q_MOC_INCLUDE("net/entity/EntityCall.h")
    Q_MOC_INCLUDE("net/entity/EntityComponent.h")

    /// The position and direction that were last reported to the server.
    SCRIPT_FIELD(Veltor::Vector3, _entityLastLocalPos)
    SCRIPT_FIELD(Veltor::Vector3, _entityLastLocalDir)
    SCRIPT_FIELD(qint32, id)
    /// The name of its module.
    SCRIPT_FIELD(QString, className)
    SCRIPT_FIELD(Veltor::Vector3, position)
    /// Roll, pitch and yaw.
    SCRIPT_FIELD(Veltor::Vector3, direction)
    SCRIPT_FIELD(float, velocity)
    SCRIPT_FIELD(bool, isOnGround, true)
    SCRIPT_FIELD(QVariant, renderObj)
    SCRIPT_FIELD(bool, inWorld)
    SCRIPT_FIELD(bool, isControlled)
    /// Set once the entity is created and initialised; its property hooks do not run before.
    SCRIPT_FIELD(bool, inited)

    /// Decoders of the server's pushes. `stream` stands after the entity id.
    virtual void onRemoteMethodCall(MemoryStream& stream);
    virtual void onUpdatePropertys(MemoryStream& stream);

    /// Fires the out-event `eventname` with this entity, which a queued delivery keeps alive.
    void announce(const QString& eventname);

public Q_SLOTS:
    static void clear();
    void destroy();
    bool isPlayer() const;

    /// Call a method on the server by name. Arguments that do not fit are logged, and nothing is sent.
    void baseCall(const QString& methodname, const QVariantList& arguments);
    void cellCall(const QString& methodname, const QVariantList& arguments);
    virtual Veltor::EntityCall* getBaseEntityCall();
    virtual Veltor::EntityCall* getCellEntityCall();

    void enterWorld();
    void leaveWorld();
    virtual void enterSpace();
    virtual void leaveSpace();

    virtual void __init__();
    virtual void callPropertysSetMethods();
    virtual void onDestroy();
    virtual void onGetBase();
    virtual void onGetCell();
    virtual void onLoseCell();
    virtual void onEnterWorld();
    virtual void onLeaveWorld();
    virtual void onEnterSpace();
    virtual void onLeaveSpace();
    virtual void onPositionChanged(const Veltor::Vector3& oldValue);
    virtual void onDirectionChanged(const Veltor::Vector3& oldValue);
    virtual void onUpdateVolatileData();
    virtual void onControlled(bool isControlled_);

    virtual void attachComponents();
    virtual void detachComponents();
    virtual void onComponentsEnterworld();
    virtual void onComponentsLeaveworld();
    virtual std::vector<Veltor::EntityComponent*> getComponents(const QString& componentName, bool all);
};

} // namespace Veltor
