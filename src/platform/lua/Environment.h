#pragma once

#include "base/Variant.h"

namespace platform::lua {

class Runtime;

/// The world in which patch scripts run (docs/patching.md). Belongs to the thread that makes it.
///
/// Destroying it restores every method that its scripts have patched. Their functions, wherever C++ still holds them,
/// do nothing from then on.
class Environment {
public:
    /// Gives `require` the text of the script of that name, or nothing when there is none.
    using Resolver = std::function<std::optional<QByteArray>(const QString& name)>;

    Environment();
    ~Environment();
    Q_DISABLE_COPY_MOVE(Environment)

    /// Runs `text` as a chunk. Throws its error, with a traceback; refuses bytecode.
    void run(const QByteArray& text, const QString& chunkName = "chunk");

    /// `require` knows no other source of scripts.
    void setResolver(Resolver resolver);

    /// Offers `function` to scripts as `game.<name>`, its arguments and result converted like those of a method:
    ///
    ///     addFunction("on", [](const QString& name, const base::Callable& handler) { registerOut(name, handler); });
    template <class Function>
    void addFunction(const char* name, Function function) {
        addToGame(name, base::toVariant(std::function(std::move(function))));
    }

private:
    void addToGame(const char* name, const QVariant& value);

    std::shared_ptr<Runtime> m_runtime;
};

} // namespace platform::lua
