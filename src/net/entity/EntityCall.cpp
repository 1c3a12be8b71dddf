/*
 * Builds method calls to one server entity in a pooled bundle and sends them. A call by name is
 * checked against the current server and the module definitions, then gets its header; the caller
 * appends the arguments and finishes with `sendCall`. Calls started before a send collect in the
 * same pending bundle, each as a message of its own. Whether the target is the cell decides both
 * the message and the method table.
 */
#include "net/entity/EntityCall.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "defs/EntityDef.h"
#include "net/Dbg.h"
#include "net/app/VeltorApp.h"
#include "net/entity/ScriptModule.h"
#include "net/messages/Messages.h"

namespace Veltor {

using base::format;

SCRIPT_CLASS(EntityCall)

EntityCall::EntityCall(qint32 eid, const QString& ename) : id(eid), className(ename) {}

void EntityCall::__init__() {
    PATCHABLE();
}

bool EntityCall::isBase() const {
    PATCHABLE_R(bool);
    return type == ENTITYCALL_TYPE_BASE;
}

bool EntityCall::isCell() const {
    PATCHABLE_R(bool);
    return type == ENTITYCALL_TYPE_CELL;
}

Bundle* EntityCall::newCall() {
    PATCHABLE_R(Bundle*);
    if (!bundle)
        bundle = Bundle::createObject();
    bundle->newMessage(
        Messages::named(isCell() ? "Baseapp_onRemoteCallCellMethodFromClient" : "Entity_onRemoteMethodCall"));
    bundle->writeInt32(id);
    return bundle.get();
}

Bundle* EntityCall::newCall(const QString& methodName, quint16 entitycomponentPropertyID) {
    PATCHABLE_R(Bundle*, methodName, entitycomponentPropertyID);
    if (const QString& server = VeltorApp::getSingleton()->currserver; server == VeltorApp::loginServer) {
        Dbg::ERROR_MSG(format("{0}::newCall({1}), currserver=!{2}", className, methodName, server));
        return nullptr;
    }
    const auto module = EntityDef::moduledefs.find(className);
    if (module == EntityDef::moduledefs.end()) {
        Dbg::ERROR_MSG(
            format("{0}::newCall: entity-module({0}) error, can not find from EntityDef.moduledefs", className));
        return nullptr;
    }
    const auto& methods = isCell() ? module->second->cell_methods : module->second->base_methods;
    const auto method = methods.find(methodName);
    if (method == methods.end())
        throw base::Error(format("{0}::newCall({1}), not found method!", className, methodName));
    return &startCall(*method->second, entitycomponentPropertyID);
}

Bundle& EntityCall::startCall(const Method& method, quint16 componentId) {
    Bundle* call = newCall();
    // A patch in place of `newCall` may return null, hence the check.
    if (!call)
        throw base::Error(format("{0}::newCall({1}) gave no bundle", className, method.name));
    // The server reads these in order after the entity id. For entity 7 and method 12 the header
    // is 7 in four bytes, then 0 and 12 in two bytes each.
    call->writeUint16(componentId);
    call->writeUint16(method.methodUtype);
    return *call;
}

void EntityCall::sendCall(Bundle* inbundle) {
    PATCHABLE(inbundle);
    // The pending bundle is moved out before sending, so the next call starts a new one and this
    // one is released on return, even if `send` throws. Another caller's bundle leaves the pending
    // one alone and stays the caller's. With null and nothing pending, nothing is sent.
    const Pooled<Bundle> pending = !inbundle || inbundle == bundle.get() ? std::move(bundle) : nullptr;
    if (Bundle* outgoing = inbundle ? inbundle : pending.get())
        outgoing->send(*VeltorApp::getSingleton()->networkInterface());
}

} // namespace Veltor

#include "moc_EntityCall.cpp"
