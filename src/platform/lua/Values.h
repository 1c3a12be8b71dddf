#pragma once

#include <QVariant>

struct lua_State;

/// The way of a value between C++ and Lua.
namespace platform::lua {

/// Numbers, texts, lists, maps and functions become Lua's own; everything else becomes a handle.
void push(lua_State* state, const QVariant& value);

/// The way back. A table gives a list when its keys are 1 to n, and a map when they are names; any other throws.
QVariant valueAt(lua_State* state, int index);

/// The values from `first` to the top of the stack.
QVariantList valuesFrom(lua_State* state, int first);

/// Calls the function on top of the stack, and leaves its first result there.
void callWith(lua_State* state, const QVariantList& arguments);

} // namespace platform::lua
