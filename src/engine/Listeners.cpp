/*
 * Keeps listeners added by code apart from the scene's actions, and runs each entry under a guard
 * of its own.
 */
#include "engine/Listeners.h"

#include "base/Error.h"

namespace engine {

void Listeners::add(std::function<void()> listener) {
    m_listeners.push_back(std::move(listener));
}

void Listeners::add(QObject* owner, std::function<void()> listener) {
    // The owner is tested at each run, not on adding; the entry of one that is gone stays in the
    // list until clear().
    add([owner = base::Ref(owner), listener = std::move(listener)] {
        if (owner)
            listener();
    });
}

void Listeners::add(const base::Callable& listener) {
    add([listener] { listener.call({}); });
}

void Listeners::clear() {
    m_listeners.clear();
}

void Listeners::invoke() const {
    // Copies: a listener may rebind the very event that is running it.
    const auto actions = m_sceneActions;
    const auto listeners = m_listeners;
    for (Action* action : actions)
        base::guarded("scene action", [&] { action->run(); });
    for (const auto& listener : listeners)
        base::guarded("listener", listener);
}

} // namespace engine

#include "moc_Listeners.cpp"
