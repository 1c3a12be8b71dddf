#pragma once

#include <QPointer>

#include <functional>

namespace platform {

/// Runs `action` later, from the main thread's event loop and inside the error boundary, unless `owner` is gone by
/// then. May be called from any thread.
void post(const QPointer<QObject>& owner, std::function<void()> action);

} // namespace platform
