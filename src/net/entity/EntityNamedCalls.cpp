/*
 * Calls an entity's remote methods by name, with arguments given as variants. Base and cell calls
 * share one path, and a `Side` supplies the method table and the texts in which they differ. The
 * definition is looked up and the argument count checked first, then the entity is asked for its
 * call object, and last the arguments are encoded and sent. A call goes out once all its arguments
 * have been written.
 */
#include "net/entity/Entity.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "defs/DataType.h"
#include "defs/EntityDef.h"
#include "net/Dbg.h"
#include "net/app/VeltorApp.h"
#include "net/entity/EntityCall.h"
#include "net/entity/ScriptModule.h"

namespace Veltor {

using base::format;

namespace {

/// What differs between a call to an entity's base and one to its cell. In the texts, {0} is the entity's class.
struct Side {
    const char* operation;
    // A pointer to a data member, so the same lookup can read either table of whichever module it
    // has found.
    std::map<QString, std::shared_ptr<Method>> ScriptModule::*methods;
    const char* noModuleText;
    const char* badArgumentText;
};

constexpr Side baseSide{"baseCall", &ScriptModule::base_methods,
                        "entity::baseCall:  entity-module({0}) error, can not find from EntityDef.moduledefs",
                        "{0}::baseCall(method={1}): args is error({2})!"};
constexpr Side cellSide{"cellCall", &ScriptModule::cell_methods,
                        "entity::cellCall:  entity-module({0}) error, can not find from EntityDef.moduledefs!",
                        "{0}::cellCall({1}): args is error({2})!"};

/// The method to call, or null after an error that says why it cannot be called.
const Method* findCallable(const Side& side, const QString& className, const QString& methodname, qsizetype count) {
    // Logs in one form and returns null, so a failed check can return its result directly. For
    // class A and method b, the reason ", not found method!" gives "A::baseCall(b), not found
    // method!".
    const auto refuse = [&](const QString& reason) {
        Dbg::ERROR_MSG(format("{0}::{1}({2}){3}", className, side.operation, methodname, reason));
        return nullptr;
    };
    if (const QString& server = VeltorApp::getSingleton()->currserver; server == VeltorApp::loginServer)
        return refuse(", currserver=!" + server);

    const auto module = EntityDef::moduledefs.find(className);
    if (module == EntityDef::moduledefs.end()) {
        Dbg::ERROR_MSG(format(side.noModuleText, className));
        return nullptr;
    }
    // `.*` binds looser than the dereference, so this takes the module first and then the table
    // that `side` names.
    const auto& methods = *module->second.*side.methods;
    const auto method = methods.find(methodname);
    if (method == methods.end())
        return refuse(", not found method!");
    // `writeArguments` indexes the codecs by argument position and relies on the equal counts. Two
    // arguments for a method of three are refused with "args(2!= 3)".
    if (const auto expected = std::ssize(method->second->args); count != expected)
        return refuse(format(": args({0}!= {1}) size is error!", count, expected));
    // The definition stays owned by the module's table; the pointer must not outlive it.
    return method->second.get();
}

void writeArguments(Bundle& bundle, const Method& method, const QVariantList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        DATATYPE_BASE& codec = *base::at(method.args, i);
        // No codec can write an absent value, whatever its check says: the request would lack an argument.
        if (arguments[i].isNull() || !codec.isSameType(arguments[i]))
            throw base::Error(format("arg{0}: {1}", i, codec.toString()));
        // Each argument is written as soon as it is checked, so an error at the third leaves two
        // in the bundle. Positions count from 0, and the third is reported as arg2.
        codec.addToStream(bundle, arguments[i]);
    }
}

void send(const Side& side, EntityCall& call, const Method& method, const QVariantList& arguments) {
    try {
        writeArguments(call.startCall(method, 0), method, arguments);
    } catch (const std::exception& error) {
        // Drops the half-written call, along with any calls still waiting in the same bundle.
        call.bundle.reset();
        Dbg::ERROR_MSG(format(side.badArgumentText, call.className, method.name, error.what()));
        return;
    }
    // Outside the `try`, so a failure to send reaches the caller and is not logged as a bad
    // argument.
    call.sendCall();
}

} // namespace

void Entity::baseCall(const QString& methodname, const QVariantList& arguments) {
    PATCHABLE(methodname, arguments);
    const Method* method = findCallable(baseSide, className, methodname, arguments.size());
    if (!method)
        return;
    if (EntityCall* call = getBaseEntityCall())
        send(baseSide, *call, *method, arguments);
}

void Entity::cellCall(const QString& methodname, const QVariantList& arguments) {
    PATCHABLE(methodname, arguments);
    const Method* method = findCallable(cellSide, className, methodname, arguments.size());
    if (!method)
        return;
    if (EntityCall* call = getCellEntityCall())
        send(cellSide, *call, *method, arguments);
    else
        Dbg::ERROR_MSG(format("{0}::cellCall({1}): no cell!", className, methodname));
}

} // namespace Veltor
