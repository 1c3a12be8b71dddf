#include "platform/lua/Handle.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/lua/Members.h"
#include "platform/lua/Runtime.h"
#include "platform/lua/Values.h"

namespace platform::lua {
namespace {

constexpr char metatableName[] = "handle";
/// A table in the registry, from an object's address to its handle.
constexpr char objectCacheName[] = "handles of objects";

QVariant* storageAt(lua_State* state, int index) {
    return static_cast<QVariant*>(luaL_testudata(state, index, metatableName));
}

void pushHandle(lua_State* state, const QVariant& value) {
    std::construct_at(static_cast<QVariant*>(lua_newuserdatauv(state, sizeof(QVariant), 0)), value);
    luaL_setmetatable(state, metatableName);
}

/// Its first upvalue is the method's name, and its second the handle of the class when the method is static.
int callMethod(lua_State* state) {
    const QByteArray name = lua_tostring(state, lua_upvalueindex(1));
    const bool isStatic = !lua_isnone(state, lua_upvalueindex(2));
    if (!isStatic && !storageAt(state, 1))
        throw base::Error(base::format("{0} needs its object: call it with \":\"", name.constData()));
    const QVariantList arguments = valuesFrom(state, isStatic ? 1 : 2);
    push(state, Members(*handleAt(state, isStatic ? lua_upvalueindex(2) : 1)).call(name, arguments));
    return 1;
}

int getMember(lua_State* state) {
    const QByteArray name = luaL_checkstring(state, 2);
    const Members members(*handleAt(state, 1));
    if (!members.isMethod(name)) {
        push(state, members.read(name));
        return 1;
    }
    if (members.isOfClass())
        lua_pushvalue(state, 1);
    lua_pushcclosure(state, fromLua<callMethod>, members.isOfClass() ? 2 : 1);
    return 1;
}

int setMember(lua_State* state) {
    const QVariant value = valueAt(state, 3);
    Members(*handleAt(state, 1)).write(luaL_checkstring(state, 2), value);
    return 0;
}

int equals(lua_State* state) {
    const QVariant* left = storageAt(state, 1);
    const QVariant* right = storageAt(state, 2);
    // Two handles of objects are never of one object, not even once both are destroyed.
    lua_pushboolean(state, left && right && !base::objectIn(*left) && *left == *right);
    return 1;
}

int toString(lua_State* state) {
    QVariant& value = *storageAt(state, 1);
    if (base::objectIn(value) == nullptr)
        push(state, "a destroyed object");
    else
        push(state, value.canConvert<QString>() ? value.toString() : Members(value).className());
    return 1;
}

int collect(lua_State* state) {
    storageAt(state, 1)->clear(); // emptied, not destroyed: a script's own finalizer may still reach it
    return 0;
}

constexpr luaL_Reg metamethods[] = {
    {"__index", fromLua<getMember>},
    {"__newindex", fromLua<setMember>},
    {"__eq", fromLua<equals>},
    {"__tostring", fromLua<toString>},
    {"__gc", collect},
    {nullptr, nullptr},
};

} // namespace

void openHandles(lua_State* state) {
    luaL_newmetatable(state, metatableName);
    luaL_setfuncs(state, metamethods, 0);
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable"); // hides it from scripts

    luaL_getsubtable(state, LUA_REGISTRYINDEX, objectCacheName);
    push(state, QVariantMap{{"__mode", "v"}});
    lua_setmetatable(state, -2);
    lua_pop(state, 2);
}

void pushObject(lua_State* state, QObject* object) {
    if (!object)
        return lua_pushnil(state);
    lua_getfield(state, LUA_REGISTRYINDEX, objectCacheName);
    lua_rawgetp(state, -1, object);
    // The address may have been that of an object since destroyed.
    if (const QVariant* cached = storageAt(state, -1); !cached || base::objectIn(*cached) != object) {
        lua_pop(state, 1);
        pushHandle(state, QVariant::fromValue(base::Ref<QObject>(object)));
        lua_pushvalue(state, -1);
        lua_rawsetp(state, -3, object);
    }
    lua_remove(state, -2);
}

void pushValueHandle(lua_State* state, const QVariant& value) {
    const bool isPointer = value.metaType().flags().testFlag(QMetaType::IsPointer);
    const bool isLent = value.metaType() == QMetaType::fromType<base::Borrowed>();
    const std::optional<base::Borrowed> gadget = base::gadgetIn(value);
    if ((isPointer && value.isNull()) || (gadget && !gadget->object))
        return lua_pushnil(state);
    if (!isLent && !isPointer)
        return pushHandle(state, value);

    // Nothing says how long a pointer stays good: we copy what cannot be changed through it, and borrow the rest.
    if (gadget && QByteArrayView(value.typeName()).startsWith("const ") && base::isCopyable(gadget->type->metaType()))
        return pushHandle(state, QVariant(gadget->type->metaType(), gadget->object));
    base::Borrowed lent = gadget.value_or(value.value<base::Borrowed>());
    if (!lent.loan)
        lent.loan = Runtime::of(state).currentLoan();
    pushHandle(state, QVariant::fromValue(lent));
}

QVariant* handleAt(lua_State* state, int index) {
    QVariant* value = storageAt(state, index);
    if (!value)
        throw base::Error(base::format("cannot hand a {0} to the game", luaL_typename(state, index)));
    if (!value->isValid() || base::objectIn(*value) == nullptr)
        throw base::Error("the object has been destroyed");
    return value;
}

} // namespace platform::lua
