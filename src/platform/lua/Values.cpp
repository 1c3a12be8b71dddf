/*
 * Converts values between C++ and Lua by copying, so a script's change to a table does not reach
 * the C++ list it came from. push settles simple types itself and leaves the rest to
 * pushComposite, whose lists and maps come back to push for each element; on the way back, read
 * and tableAt call each other likewise. Functions keep their identity, because Runtime remembers
 * those it has adopted and pushCallable asks it first.
 */
#include "platform/lua/Values.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/lua/Handle.h"
#include "platform/lua/Runtime.h"

#include <QAssociativeIterable>
#include <QQmlListReference>

namespace platform::lua {
namespace {

/// Also what ends the walk of a table that contains itself.
constexpr int maxTableDepth = 32;
/// The most that converting one value puts on the stack, apart from the values inside it.
constexpr int workingSlots = 6;

void pushBytes(lua_State* state, const QByteArray& bytes) {
    lua_pushlstring(state, bytes.constData(), bytes.size());
}

void pushList(lua_State* state, const QVariantList& list) {
    lua_createtable(state, list.size(), 0);
    for (qsizetype i = 0; i < list.size(); ++i) {
        push(state, list[i]);
        lua_rawseti(state, -2, i + 1);
    }
}

void pushMap(lua_State* state, const QAssociativeIterable& map) {
    lua_newtable(state);
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry) {
        push(state, entry.key());
        push(state, entry.value());
        lua_rawset(state, -3);
    }
}

QVariantList objectsOf(const QQmlListReference& list) {
    QVariantList objects;
    for (qsizetype i = 0; i < list.count(); ++i)
        objects.append(QVariant::fromValue(list.at(i)));
    return objects;
}

int callCallable(lua_State* state) {
    const auto callable = handleAt(state, lua_upvalueindex(1))->value<base::Callable>();
    push(state, callable.call(valuesFrom(state, 1)));
    return 1;
}

void pushCallable(lua_State* state, const base::Callable& callable) {
    // An empty callable becomes nil, a function of this state goes back as itself, and one from
    // elsewhere is wrapped in a closure that holds its handle.
    if (!callable.call) {
        lua_pushnil(state);
    } else if (!Runtime::of(state).pushAdopted(state, callable)) {
        pushValueHandle(state, QVariant::fromValue(callable));
        lua_pushcclosure(state, fromLua<callCallable>, 1);
    }
}

void pushComposite(lua_State* state, const QVariant& value) {
    const QMetaType type = value.metaType();
    if (const std::optional<QObject*> object = base::objectIn(value))
        pushObject(state, *object);
    else if (type == QMetaType::fromType<base::Callable>())
        pushCallable(state, value.value<base::Callable>());
    else if (type.flags().testFlag(QMetaType::IsEnumeration))
        lua_pushinteger(state, value.toLongLong());
    else if (type.flags().testFlag(QMetaType::IsQmlList))
        pushList(state, objectsOf(QQmlListReference(value)));
    else if (base::isListType(type))
        pushList(state, value.value<QVariantList>());
    else if (value.canConvert<QAssociativeIterable>())
        pushMap(state, value.value<QAssociativeIterable>());
    else
        pushValueHandle(state, value);
}

/// Lua has one kind of string. Those that are text convert to bytes without loss; the others must stay bytes.
QVariant stringAt(lua_State* state, int index) {
    size_t size = 0;
    const char* characters = lua_tolstring(state, index, &size);
    const QByteArray bytes(characters, size);
    const QString text = QString::fromUtf8(bytes);
    // A lone byte 255 decodes to U+FFFD, which encodes as three other bytes, so that string stays
    // a QByteArray.
    return text.toUtf8() == bytes ? QVariant(text) : QVariant(bytes);
}

QVariant read(lua_State* state, int index, int depth);

QVariant tableAt(lua_State* state, int index, int depth) {
    // The outermost table has depth 0, so 33 levels pass and a 34th throws.
    if (depth > maxTableDepth)
        throw base::Error("the table is nested too deeply");
    std::map<lua_Integer, QVariant> numbered;
    QVariantMap named;
    for (lua_pushnil(state); lua_next(state, index); lua_pop(state, 1)) {
        const QVariant value = read(state, lua_gettop(state), depth + 1);
        // The key's type is tested before any conversion: lua_tolstring would turn a number into a
        // string in place and confuse lua_next. A key of 1.5 passes neither test and throws.
        if (lua_isinteger(state, -2))
            numbered[lua_tointeger(state, -2)] = value;
        else if (lua_type(state, -2) == LUA_TSTRING)
            named[stringAt(state, -2).toString()] = value;
        else
            throw base::Error(base::format("cannot use a {0} as a key", luaL_typename(state, -2)));
    }
    if (numbered.empty())
        return named.isEmpty() ? QVariant(QVariantList()) : QVariant(named);
    // The keys are sorted and distinct, so a first key of 1 and a last equal to the count leave no
    // gap. Keys 1, 2, 4 fail because 4 is not 3, and -1, 2, 3 because of the first key.
    if (!named.isEmpty() || numbered.begin()->first != 1 || numbered.rbegin()->first != std::ssize(numbered))
        throw base::Error("the table is neither a list nor a record");
    const auto elements = std::views::values(numbered);
    return QVariantList(elements.begin(), elements.end());
}

QVariant read(lua_State* state, int index, int depth) {
    // Each table being walked keeps a key and a value on the stack, so deep nesting outgrows the
    // 20 slots that a C function starts with.
    luaL_checkstack(state, workingSlots, nullptr);
    switch (lua_type(state, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return lua_toboolean(state, index) != 0;
    case LUA_TNUMBER:
        // 3 arrives as qint64 and 3.0 as double, a difference that Members uses to rank overloads.
        return lua_isinteger(state, index) ? QVariant(qint64{lua_tointeger(state, index)})
                                           : QVariant(lua_tonumber(state, index));
    case LUA_TSTRING: return stringAt(state, index);
    case LUA_TTABLE: return tableAt(state, index, depth);
    case LUA_TFUNCTION: return QVariant::fromValue(Runtime::of(state).adoptFunction(state, index));
    // Copies what the handle holds; a coroutine or a foreign userdata is no handle and throws.
    default: return *handleAt(state, index);
    }
}

} // namespace

void push(lua_State* state, const QVariant& value) {
    luaL_checkstack(state, workingSlots, nullptr);
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return lua_pushnil(state);
    case QMetaType::Bool: return lua_pushboolean(state, value.toBool());
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return lua_pushinteger(state, value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double: return lua_pushnumber(state, value.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray: return pushBytes(state, value.toByteArray());
    default: return pushComposite(state, value);
    }
}

QVariant valueAt(lua_State* state, int index) {
    // Made absolute because reading a table pushes onto the stack, after which -1 would mean
    // another value.
    return read(state, lua_absindex(state, index), 0);
}

QVariantList valuesFrom(lua_State* state, int first) {
    QVariantList values;
    // A nil in the middle becomes an empty variant and keeps its place: 1, nil, 3 gives three
    // values.
    for (int index = first; index <= lua_gettop(state); ++index)
        values.append(valueAt(state, index));
    return values;
}

void callWith(lua_State* state, const QVariantList& arguments) {
    for (const QVariant& argument : arguments)
        push(state, argument);
    // An error passes through to whichever protected call surrounds this one. A function that
    // returns nothing leaves nil, so a result is there to read.
    lua_call(state, arguments.size(), 1);
}

} // namespace platform::lua
