/*
 * Runs Lua on one thread and keeps track of what scripts leave behind in C++. Calls go in through
 * enter, including those of the callables that adoptFunction makes, while patch records the names
 * it replaces. release then sets the flag that silences those callables, restores the patched
 * methods and drops the functions.
 */
#include "platform/lua/Runtime.h"

#include "base/Patch.h"
#include "platform/lua/Values.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace platform::lua {
namespace {

using Action = std::function<void(lua_State*)>;

Runtime*& runtimeOf(lua_State* state) {
    // Lua copies this space into each new coroutine, so the Runtime can be found from there too.
    return *static_cast<Runtime**>(lua_getextraspace(state));
}

int runAction(lua_State* state) {
    const auto& action = *static_cast<const Action*>(lua_touserdata(state, 1));
    lua_pop(state, 1);
    action(state);
    return 0;
}

int addTraceback(lua_State* state) {
    // luaL_tolstring also gives text for an error that is no string, such as a table; level 1
    // leaves this handler out of the trace.
    luaL_traceback(state, state, luaL_tolstring(state, 1, nullptr), 1);
    return 1;
}

} // namespace

Runtime::Runtime() : m_state(luaL_newstate(), &lua_close) {
    if (!m_state)
        throw std::bad_alloc();
    runtimeOf(m_state.get()) = this;
}

Runtime& Runtime::of(lua_State* state) {
    return *runtimeOf(state);
}

void Runtime::enter(const Action& action) {
    if (std::this_thread::get_id() != m_thread)
        throw base::Error("a script cannot run on this thread");
    lua_State* state = m_state.get();
    if (!lua_checkstack(state, 3))
        throw base::Error("the script's stack is full");

    // Declared first so that it goes last: the stack and the loan are put back while the state is
    // still open, even if the action drops the last other owner.
    const auto keepAlive = shared_from_this();
    const QScopedValueRollback<std::shared_ptr<const void>> loan(m_loan, std::make_shared<bool>());
    const int top = lua_gettop(state);
    const auto restoreStack = qScopeGuard([&] { lua_settop(state, top); });

    lua_pushcfunction(state, addTraceback);
    lua_pushcfunction(state, fromLua<runAction>);
    lua_pushlightuserdata(state, const_cast<Action*>(&action));
    if (lua_pcall(state, 1, 0, top + 1) != LUA_OK)
        throw base::Error(QString::fromUtf8(lua_tostring(state, -1)));
}

base::Callable Runtime::adoptFunction(lua_State* state, int index) {
    requireUnreleased();
    // Done before the lookup: a new entry has no claim but its own until the callable below copies
    // it, and would be swept away.
    forgetUnclaimedFunctions(state);
    Adopted& function = m_functions[lua_topointer(state, index)];
    if (function.reference == LUA_NOREF) {
        lua_pushvalue(state, index);
        function.reference = luaL_ref(state, LUA_REGISTRYINDEX);
    }

    // Holds the runtime weakly, so a callable that C++ keeps does not keep the state open. After
    // release it gives an empty result.
    const auto call = [owner = weak_from_this(), reference = function.reference,
                       claim = function.claim](const QVariantList& arguments) {
        QVariant result;
        if (const auto runtime = owner.lock(); runtime && !runtime->m_isReleased) {
            runtime->enter([&](lua_State* state) {
                lua_rawgeti(state, LUA_REGISTRYINDEX, reference);
                callWith(state, arguments);
                result = valueAt(state, -1);
            });
        }
        return result;
    };
    return {call, &function.target};
}

bool Runtime::pushAdopted(lua_State* state, const base::Callable& callable) const {
    for (const auto& [address, function] : m_functions) {
        if (&function.target == callable.target.get()) {
            lua_rawgeti(state, LUA_REGISTRYINDEX, function.reference);
            return true;
        }
    }
    return false;
}

void Runtime::forgetUnclaimedFunctions(lua_State* state) {
    std::erase_if(m_functions, [state](const auto& entry) {
        // At 1 no callable is left, and no other thread can raise the count again, as a new claim
        // is copied from a living callable or in adoptFunction.
        const bool isUnclaimed = entry.second.claim.use_count() == 1;
        if (isUnclaimed)
            luaL_unref(state, LUA_REGISTRYINDEX, entry.second.reference);
        return isUnclaimed;
    });
}

void Runtime::patch(const QString& name, const base::Callable& replacement) {
    requireUnreleased();
    base::patch::install(name, replacement.call);
    m_patches.insert(name);
}

void Runtime::release() {
    m_isReleased = true;
    for (const QString& name : std::exchange(m_patches, {}))
        base::patch::install(name, {});
    m_functions.clear();
}

void Runtime::requireUnreleased() const {
    if (m_isReleased)
        throw base::Error("the script's environment has been released");
}

} // namespace platform::lua
