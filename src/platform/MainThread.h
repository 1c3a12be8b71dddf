#pragma once

#include <QCoreApplication>
#include <QPointer>

#include <concepts>
#include <functional>

namespace platform {

/// Runs `action` later, from the main thread's event loop and inside the error boundary, unless `owner` is gone by
/// then. May be called from any thread.
void post(const QPointer<QObject>& owner, std::function<void()> action);

/// The same for an action that takes the owner.
template <class Owner, std::invocable<Owner&> Action>
void post(const QPointer<Owner>& owner, Action action) {
    post(QCoreApplication::instance(), [owner, action = std::move(action)] {
        if (owner)
            action(*owner);
    });
}

} // namespace platform
