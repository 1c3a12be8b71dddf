/*
 * Sets up the Lua state that scripts run in. The constructor opens a chosen set of libraries, runs
 * the prelude, which narrows them and creates the `game` table, and then adds the functions
 * "class" and "patch". Later, run() executes a text directly, while `require` in a script fetches
 * its text through the resolver. Each access to the state here goes through Runtime::enter().
 */
#include "platform/lua/Environment.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Reflection.h"
#include "base/Text.h"
#include "platform/lua/Handle.h"
#include "platform/lua/Runtime.h"
#include "platform/lua/Values.h"

namespace platform::lua {
namespace {

// The io, debug and package libraries are left out. The prelude makes its own `package`, which
// holds just the `loaded` table that `require` uses.
constexpr luaL_Reg standardLibraries[] = {
    {LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine}, {LUA_MATHLIBNAME, luaopen_math},
    {LUA_OSLIBNAME, luaopen_os},     {LUA_STRLIBNAME, luaopen_string},   {LUA_TABLIBNAME, luaopen_table},
    {LUA_UTF8LIBNAME, luaopen_utf8},
};

/// Runs before any script. Code comes from the resolver or from text, never from a file and never as bytecode, which
/// Lua does not verify.
constexpr char prelude[] = R"(
    local log, resolve = ...
    local load, concat, pack = load, table.concat, table.pack

    game = {}
    package = { loaded = {} }
    os = { clock = os.clock, date = os.date, difftime = os.difftime, time = os.time }
    dofile, loadfile = nil, nil

    function _G.load(chunk, name, _, ...)
        return load(chunk, name, "t", ...)
    end

    function print(...)
        local words = pack(...)
        for i = 1, words.n do words[i] = tostring(words[i]) end
        log(concat(words, "\t"))
    end

    function require(name)
        if not package.loaded[name] then
            local text = resolve(name) or error("module '" .. name .. "' not found", 2)
            local result = assert(load(text, "=" .. name, "t"))(name)
            if result ~= nil then package.loaded[name] = result end
            if package.loaded[name] == nil then package.loaded[name] = true end
        end
        return package.loaded[name]
    end
)";

// Mode "t" refuses bytecode. The "=" makes Lua show the name as it stands in messages, not as a
// piece of source. On failure the message is on top of the stack, where lua_error takes it from,
// and lua_error does not return.
void runChunk(lua_State* state, QByteArrayView text, const QString& name, const QVariantList& arguments = {}) {
    if (luaL_loadbufferx(state, text.data(), text.size(), (u'=' + name).toUtf8(), "t") != LUA_OK)
        lua_error(state);
    callWith(state, arguments);
}

ScriptClass classNamed(const QString& name) {
    const QMetaObject* type = base::findClass(name);
    if (!type)
        throw base::Error(base::format("there is no class \"{0}\"", name));
    return {type};
}

} // namespace

Environment::Environment() : m_runtime(std::make_shared<Runtime>()) {
    Runtime* runtime = m_runtime.get(); // outlives every call that a script makes
    runtime->enter([runtime](lua_State* state) {
        // Must come before the prelude, which picks functions out of `os`, `table` and the base
        // library.
        for (const luaL_Reg& library : standardLibraries)
            luaL_requiref(state, library.name, library.func, true);
        openHandles(state);
        // Looks the resolver up at each call, so one given to setResolver() after construction is
        // used too.
        const std::function resolve = [runtime](const QString& name) { return runtime->resolver(name); };
        // The two functions arrive in the prelude as `log` and `resolve`, in this order. They stay
        // locals there, as do `load`, `concat` and `pack`, so a script that replaces those globals
        // does not change how `require` and `print` work.
        runChunk(state, prelude, "prelude",
                 {base::toVariant(std::function(base::log::info)), base::toVariant(resolve)});
    });
    addFunction("class", classNamed);
    // A missing replacement reaches the runtime as an empty Callable.
    addFunction("patch", [runtime](const QString& name, const std::optional<base::Callable>& replacement) {
        runtime->patch(name, replacement.value_or(base::Callable{}));
    });
}

Environment::~Environment() {
    // The runtime is shared and may outlive this object, so it is released explicitly and not left
    // to its last owner.
    m_runtime->release();
}

void Environment::run(const QByteArray& text, const QString& chunkName) {
    m_runtime->enter([&](lua_State* state) { runChunk(state, text, chunkName); });
}

void Environment::setResolver(Resolver resolver) {
    m_runtime->resolver = std::move(resolver);
}

void Environment::addToGame(const char* name, const QVariant& value) {
    m_runtime->enter([&](lua_State* state) {
        // The prelude created this table, so it must have run first. The value is pushed above the
        // table, which is why the table is at -2; lua_setfield pops the value.
        lua_getglobal(state, "game");
        push(state, value);
        lua_setfield(state, -2, name);
    });
}

} // namespace platform::lua
