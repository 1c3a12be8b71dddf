#pragma once

#include "net/entity/Method.h"
#include "net/entity/Property.h"

#include <map>
#include <memory>

namespace Veltor {

class Entity;

/// The definition of one kind of entity: its properties, its remote methods and its class.
class ScriptModule {
public:
    /// Looks for the class `Veltor::<modulename>`, then `<modulename>`. To be found, a class derives from Entity, has
    /// a Q_INVOKABLE constructor without arguments and says SCRIPT_CLASS in its source file.
    explicit ScriptModule(const QString& modulename);

    /// A new entity of this kind, or null when the module has no class.
    std::shared_ptr<Entity> createEntity(qint32 id) const;

    QString name;
    /// Whether the server names properties and methods by a one-byte alias in place of their id.
    bool usePropertyDescrAlias = false;
    bool useMethodDescrAlias = false;

    std::map<QString, std::shared_ptr<Property>> propertys;
    std::map<quint16, std::shared_ptr<Property>> idpropertys;

    std::map<QString, std::shared_ptr<Method>> methods;
    std::map<QString, std::shared_ptr<Method>> base_methods;
    std::map<QString, std::shared_ptr<Method>> cell_methods;
    std::map<quint16, std::shared_ptr<Method>> idmethods;
    std::map<quint16, std::shared_ptr<Method>> idbase_methods;
    std::map<quint16, std::shared_ptr<Method>> idcell_methods;

    const QMetaObject* entityScript = nullptr;
};

} // namespace Veltor
