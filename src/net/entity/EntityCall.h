#pragma once

#include "base/Reflection.h"
#include "net/framing/Bundle.h"

namespace Veltor {

struct Method;

/// A reference to an entity on the server, through which its methods are called.
class EntityCall : public QObject {
    Q_OBJECT

public:
    enum ENTITYCALL_TYPE { ENTITYCALL_TYPE_CELL = 0, ENTITYCALL_TYPE_BASE = 1 };
    Q_ENUM(ENTITYCALL_TYPE)

    EntityCall(qint32 eid, const QString& ename);

    SCRIPT_FIELD(qint32, id)
    SCRIPT_FIELD(QString, className)
    SCRIPT_FIELD(ENTITYCALL_TYPE, type, ENTITYCALL_TYPE_CELL)

    /// The calls that were started and are not sent yet, or null. Whoever fails to write an argument must reset it, or
    /// the next call would send the half-written one.
    Pooled<Bundle> bundle;

    /// Starts a call of `method` on the pending bundle, up to its arguments. Component 0 is the entity itself.
    Bundle& startCall(const Method& method, quint16 componentId);

public Q_SLOTS:
    virtual void __init__();
    virtual bool isBase() const;
    virtual bool isCell() const;

    /// Starts a call message on the pending bundle, up to the entity id.
    Veltor::Bundle* newCall();
    /// Starts a call of that method, up to its arguments. Logs and returns null while no call can be made, and throws
    /// when the module has no such method.
    Veltor::Bundle* newCall(const QString& methodName, quint16 entitycomponentPropertyID);
    /// Sends `inbundle`, or the pending bundle when it is null.
    void sendCall(Veltor::Bundle* inbundle = nullptr);
};

} // namespace Veltor
