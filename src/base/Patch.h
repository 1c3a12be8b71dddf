#pragma once

#include "base/Error.h"
#include "base/Variant.h"

#include <atomic>
#include <deque>
#include <initializer_list>

/// Patch slots: the points at which a downloaded script can replace a method (docs/patching.md).
///
/// A patchable method starts with one of the PATCHABLE lines at the end of this file and passes on its parameters.
namespace base::patch {

/// What runs in place of a method. It gets the object (unless the method is static), then the arguments.
using Replacement = std::function<QVariant(const QVariantList&)>;

/// An argument on its way into a patch. Type-erased, so that a slot costs little to compile.
struct Argument {
    template <class T>
    Argument(const T& argument)
        : value(&argument), convert([](const void* erased) { return toVariant(*static_cast<const T*>(erased)); }) {}

    const void* value;
    QVariant (*convert)(const void*);
};

/// One method's slot. Slots have static storage and are all known before main() starts.
class Slot {
public:
    /// `signature` is the method's qualified name, bare or as the compiler prints it; it must outlive the slot.
    explicit Slot(const char* signature);
    Q_DISABLE_COPY_MOVE(Slot)

    /// Whether the caller must run the patch: one is installed, and this is the thread that installed it.
    bool isPatched() const { return m_isArmed.load(std::memory_order_relaxed) && isScriptThread(); }

    /// Runs the patch. An error in it is logged and gives the result's default value, or throws where there is none.
    template <class Result>
    [[gnu::cold, gnu::noinline]] Result call(std::initializer_list<Argument> arguments) const;

private:
    friend void install(const QString&, const Replacement&);
    friend void removeAll();
    friend QStringList names();
    friend bool isStatic(const QByteArray&);

    static bool isScriptThread();
    QString name() const;
    QVariant run(std::initializer_list<Argument> arguments) const;
    void reportFailure(const std::exception& error) const;

    const char* m_signature;
    Slot* m_next;
    std::atomic<bool> m_isArmed = false;
};

/// Replaces the method `name` ("HX::LoadManage::startLoad") and its overloads; an empty replacement restores it.
/// Throws when there is no such slot.
void install(const QString& name, const Replacement& replacement);

/// Restores every method.
void removeAll();

/// The names of all slots.
QStringList names();

/// Whether there is a slot of that name, and every overload that bears it is a static method.
bool isStatic(const QByteArray& name);

template <class Result>
Result Slot::call(std::initializer_list<Argument> arguments) const {
    using Value = std::remove_cvref_t<Result>;
    try {
        if constexpr (std::is_void_v<Result>) {
            run(arguments);
        } else if constexpr (std::is_reference_v<Result>) {
            // The caller may hold the reference for as long as it would hold the built-in one: for good.
            static std::deque<Value> results;
            return results.emplace_back(fromVariant<Value>(run(arguments)));
        } else {
            return fromVariant<Value>(run(arguments));
        }
    } catch (const std::exception& error) {
        if constexpr (std::is_void_v<Result> || std::is_default_constructible_v<Result>) {
            reportFailure(error);
            return Result();
        } else {
            throw;
        }
    }
}

/// Naming this variable inside a method is what makes its slot exist before the method is first called.
template <const char* const* signature>
inline Slot slotOf{*signature};

} // namespace base::patch

/// For a method made from a table row, whose `slot` is a `base::patch::Slot` that bears the row's name.
#define PATCHABLE_AT(slot, Result, ...)                                                                                \
    if ((slot).isPatched()) [[unlikely]]                                                                               \
    return (slot).template call<Result>({__VA_ARGS__})

/// For a static method that returns `Result`.
#define PATCHABLE_STATIC_R(Result, ...)                                                                                \
    static constexpr const char* patchSignature = __PRETTY_FUNCTION__;                                                 \
    PATCHABLE_AT(base::patch::slotOf<&patchSignature>, Result, __VA_ARGS__)

/// For a static method without a result.
#define PATCHABLE_STATIC(...) PATCHABLE_STATIC_R(void, __VA_ARGS__)

/// For a method that returns `Result`.
#define PATCHABLE_R(Result, ...) PATCHABLE_STATIC_R(Result, this __VA_OPT__(, ) __VA_ARGS__)

/// For a method without a result.
#define PATCHABLE(...) PATCHABLE_R(void, __VA_ARGS__)
