#pragma once

#include "base/Reflection.h"

namespace Veltor {

class Entity;
class MemoryStream;
class ScriptModule;

/// A part of an entity that has properties and methods of its own. The game's entity model declares none so far.
class EntityComponent : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("net/entity/Entity.h")

    SCRIPT_FIELD(quint16, entityComponentPropertyID)
    SCRIPT_FIELD(quint16, componentType)
    SCRIPT_FIELD(qint32, ownerID)
    SCRIPT_FIELD(Veltor::Entity*, owner)
    SCRIPT_FIELD(QString, name_)

    virtual ScriptModule* getScriptModule();
    virtual void onRemoteMethodCall(quint16 methodUtype, MemoryStream& stream);
    virtual void onUpdatePropertys(quint16 propUtype, MemoryStream& stream, int maxCount);
    /// Reads the component's image: its type, its owner and its properties.
    virtual void createFromStream(MemoryStream& stream);

public Q_SLOTS:
    virtual void onAttached(Veltor::Entity* ownerEntity);
    virtual void onDetached(Veltor::Entity* ownerEntity);
    virtual void onEnterworld();
    virtual void onLeaveworld();
    virtual void onGetBase();
    virtual void onGetCell();
    virtual void onLoseCell();
    virtual void callPropertysSetMethods();
};

} // namespace Veltor
