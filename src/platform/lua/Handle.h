#pragma once

#include <QVariant>

struct lua_State;

/// A handle is a script's hold on a C++ value: an object (held weakly), a record (a copy), something lent for one
/// call, or a class. Its members are those of the value's meta-object.
namespace platform::lua {

/// What `game.class` gives: the way to a class's static members.
struct ScriptClass {
    const QMetaObject* type = nullptr;
};

/// Prepares a new state for the functions below.
void openHandles(lua_State* state);

/// Pushes nil for null, and the same handle each time for the same object.
void pushObject(lua_State* state, QObject* object);
void pushValueHandle(lua_State* state, const QVariant& value);

/// What the handle at `index` holds. Throws when there is no handle, or when what it referred to is gone.
QVariant* handleAt(lua_State* state, int index);

} // namespace platform::lua
