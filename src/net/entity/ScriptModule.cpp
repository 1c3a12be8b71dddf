/*
 * Ties a module's name to an entity class and creates entities of it. The class is looked up once,
 * at construction; if there is none, an error is logged and `createEntity` returns null.
 */
#include "net/entity/ScriptModule.h"

#include "base/Error.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/entity/Entity.h"

namespace Veltor {
namespace {

const QMetaObject* findEntityClass(const QString& modulename) {
    for (const QString& name : {QString("Veltor::" + modulename), modulename}) {
        // A class that does not derive from `Entity` is passed over, which is what permits the
        // `static_cast` in `createEntity`.
        if (const QMetaObject* type = base::findClass(name); type && type->inherits(&Entity::staticMetaObject))
            return type;
    }
    return nullptr;
}

} // namespace

ScriptModule::ScriptModule(const QString& modulename) : name(modulename), entityScript(findEntityClass(modulename)) {
    if (!entityScript)
        Dbg::ERROR_MSG(base::format("can't load(Veltor.{0})!", modulename));
}

std::shared_ptr<Entity> ScriptModule::createEntity(qint32 id) const {
    if (!entityScript)
        return nullptr;
    std::shared_ptr<Entity> entity(static_cast<Entity*>(entityScript->newInstance()));
    if (!entity)
        throw base::Error(base::format("{0} has no invokable constructor", entityScript->className()));
    entity->id = id;
    entity->className = name;
    return entity;
}

} // namespace Veltor
