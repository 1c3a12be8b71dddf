/*
 * Fills the static tables that decoding and requests look things up in. Codecs are filed by name
 * first, then under their type ids, and last the one module gets its properties and methods, which
 * hold pointers to those codecs. Each step reads with `at` what the step before it wrote, so
 * running them out of order throws `std::out_of_range`. Rows come from macro tables that other
 * files share.
 */
#include "defs/EntityDef.h"

#include "base/Patch.h"
#include "defs/AccountBase.h"
#include "defs/Codecs.h"
#include "defs/EntityDecoding.h"

namespace Veltor {
namespace {

constexpr quint16 accountModuleId = 1;

using TypeIds = std::initializer_list<quint16>;

/// Gives the codec that is filed under `name` its type id.
void addTypeId(const QString& name, quint16 id) {
    // The right side is evaluated first, so an unknown name throws without leaving an empty entry
    // under `id`.
    EntityDef::id2datatypes[id] = EntityDef::datatypes.at(name);
    EntityDef::datatype2id[name] = id;
}

void addType(const QString& name, quint16 id, std::shared_ptr<DATATYPE_BASE> codec) {
    EntityDef::datatypes[name] = std::move(codec);
    addTypeId(name, id);
}

/// A record or a list takes its default from the codec filed under its type id, which makes none of its own.
template <class Wire>
QVariant defaultValue(const typename Wire::Value& first) {
    // For a record or a list `first` is ignored, and its type id must already be filed or `at`
    // throws.
    if constexpr (isBasicType<Wire>)
        return QVariant::fromValue(first);
    else
        return EntityDef::id2datatypes.at(wireTypeId<Wire>)->parseDefaultValStr(QString());
}

void addProperty(ScriptModule& module, qint16 alias, quint16 utype, const QString& name, quint32 flags,
                 const QVariant& defaultVal) {
    // Both maps share one Property: "position" and alias 1 lead to the same object, so a change
    // through either shows in both.
    module.propertys[name] = module.idpropertys[alias] = std::make_shared<Property>(
        Property{.name = name, .properUtype = utype, .properFlags = flags, .aliasID = alias, .defaultVal = defaultVal});
}

// Files the method by name only; the callers add the table keyed by number. `argumentTypes` must
// be in wire order, since `args` keeps it.
std::shared_ptr<Method> addMethod(ScriptModule& module, qint16 alias, quint16 utype, const QString& name,
                                  TypeIds argumentTypes) {
    Method method{.name = name, .methodUtype = utype, .aliasID = alias, .args = {}};
    for (const quint16 type : argumentTypes)
        method.args.push_back(EntityDef::id2datatypes.at(type));
    return module.methods[name] = std::make_shared<Method>(std::move(method));
}

void addServerCall(ScriptModule& module, qint16 alias, quint16 utype, const QString& name, TypeIds argumentTypes) {
    module.idmethods[alias] = addMethod(module, alias, utype, name, argumentTypes);
}

// A request has no alias, so it is keyed by `utype`. It also lands in `methods`, where it would
// replace a server call of the same name.
void addRequest(ScriptModule& module, quint16 utype, const QString& name, TypeIds argumentTypes) {
    module.base_methods[name] = module.idbase_methods[utype] =
        addMethod(module, Method::noAlias, utype, name, argumentTypes);
}

} // namespace

SCRIPT_CLASS(EntityDef)

bool EntityDef::init() {
    PATCHABLE_STATIC_R(bool);
    initDataTypes();
    initDefTypes();
    initScriptModules();
    return true;
}

bool EntityDef::reset() {
    PATCHABLE_STATIC_R(bool);
    clear();
    return init();
}

void EntityDef::clear() {
    // Only the registry's references go; a codec or module still held elsewhere through a
    // shared_ptr lives on.
    PATCHABLE_STATIC();
    datatype2id.clear();
    datatypes.clear();
    id2datatypes.clear();
    entityclass.clear();
    moduledefs.clear();
    idmoduledefs.clear();
}

void EntityDef::initDataTypes() {
    PATCHABLE_STATIC();
#define ADD_BASIC_CODEC(id, Wire, ...) datatypes[#Wire] = std::make_shared<DATATYPE_##Wire>();
    BASIC_TYPES(ADD_BASIC_CODEC)
}

// Binding comes last, once every name and id is filed. A codec with several names is bound once
// for each of them.
void EntityDef::initDefTypes() {
    PATCHABLE_STATIC();
#define ADD_BASIC_ID(id, Wire, ...) addTypeId(#Wire, id);
    // The basic ids must precede the Python names, which borrow the id and the codec of "PYTHON".
    BASIC_TYPES(ADD_BASIC_ID)
#define ADD_PYTHON_NAME(Name) addType(#Name, datatype2id.at("PYTHON"), datatypes.at("PYTHON"));
    PYTHON_NAMES(ADD_PYTHON_NAME)

#define ADD_COMPOSITE(id, Wire) addType(#Wire, id, std::make_shared<DATATYPE_##Wire>());
#define ADD_LIST(id, Element) ADD_COMPOSITE(id, AnonymousArray_##id)
    RECORD_TYPES(ADD_COMPOSITE)
    LIST_TYPES(ADD_LIST)

    for (const auto& [name, codec] : datatypes)
        codec->bind();
}

void EntityDef::initScriptModules() {
    PATCHABLE_STATIC();
    const auto module = std::make_shared<ScriptModule>(AccountBase::moduleName);
    moduledefs[module->name] = idmoduledefs[accountModuleId] = module;
    module->usePropertyDescrAlias = module->useMethodDescrAlias = true;

    const QVariant origin = QVariant::fromValue(Vector3());
    // Aliases 1 and 2 must equal `decoding::PositionAlias` and `decoding::DirectionAlias`, by
    // which replays pick these two.
    addProperty(*module, 1, decoding::Position, "position", Property::ED_FLAG_ALL_CLIENTS, origin);
    addProperty(*module, 2, decoding::Direction, "direction", Property::ED_FLAG_ALL_CLIENTS, origin);
    addProperty(*module, 3, decoding::SpaceId, "spaceID", Property::ED_FLAG_OWN_CLIENT, quint32{0});
#define ADD_PROPERTY(alias, utype, Wire, name, first, ...)                                                             \
    addProperty(*module, alias, utype, #name, Property::ED_FLAG_BASE_AND_CLIENT, defaultValue<Wire>(first));
    ACCOUNT_PROPERTIES(ADD_PROPERTY, ADD_PROPERTY)

#define TYPE_ID(Wire, name) wireTypeId<Wire>
#define ADD_SERVER_CALL(alias, utype, name, ...) addServerCall(*module, alias, utype, #name, {__VA_ARGS__});
#define ADD_REQUEST(utype, name, ...) addRequest(*module, utype, #name, {__VA_ARGS__});
    ACCOUNT_SERVER_CALLS(ADD_SERVER_CALL, TYPE_ID)
    ACCOUNT_REQUESTS(ADD_REQUEST, TYPE_ID)
}

} // namespace Veltor

#include "moc_EntityDef.cpp"
