#pragma once

#include "base/Variant.h"
#include "platform/lua/Environment.h"

#include <lua.hpp>

#include <atomic>
#include <map>
#include <set>
#include <thread>

namespace platform::lua {

/// One Lua state, with what its scripts have put into the C++ world: patches and functions. A call in progress keeps
/// it alive, so a script may cause its own environment's end.
class Runtime : public std::enable_shared_from_this<Runtime> {
public:
    Runtime();
    Q_DISABLE_COPY_MOVE(Runtime)

    static Runtime& of(lua_State* state);

    /// The one way from C++ into Lua: runs `action` on an empty stack, and throws any Lua error as a `base::Error`.
    void enter(const std::function<void(lua_State*)>& action);
    /// Expires when the innermost `enter` returns.
    std::weak_ptr<const void> currentLoan() const { return m_loan; }

    /// The Lua function at `index`, for C++ to keep and call.
    base::Callable adoptFunction(lua_State* state, int index);
    /// Pushes the Lua function behind `callable`. False when it has none in this state.
    bool pushAdopted(lua_State* state, const base::Callable& callable) const;

    /// An empty `replacement` restores the method.
    void patch(const QString& name, const base::Callable& replacement);
    /// Takes back every patch and every function.
    void release();

    Environment::Resolver resolver = [](const QString&) { return std::nullopt; };

private:
    /// A Lua function that C++ holds.
    struct Adopted {
        int reference = LUA_NOREF;
        QObject target;
        /// Shared with its callables, which any thread may drop: they leave the cleaning up to us.
        std::shared_ptr<const bool> claim = std::make_shared<bool>();
    };

    void forgetUnclaimedFunctions(lua_State* state);
    void requireUnreleased() const;

    const std::thread::id m_thread = std::this_thread::get_id();
    std::shared_ptr<const void> m_loan;
    std::map<const void*, Adopted> m_functions;
    std::set<QString> m_patches;
    std::atomic<bool> m_isReleased = false;
    /// Last, because closing it runs the scripts' finalizers, which may still use the members above.
    const std::unique_ptr<lua_State, decltype(&lua_close)> m_state;
};

/// Makes `function` safe for Lua to call: what it throws becomes a Lua error at the calling line.
template <int (*function)(lua_State*)>
int fromLua(lua_State* state) {
    std::string message;
    try {
        return function(state);
    } catch (const std::exception& error) {
        message = error.what();
    }
    return luaL_error(state, "%s", message.c_str());
}

} // namespace platform::lua
