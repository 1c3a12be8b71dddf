#include "platform/MainThread.h"

#include "base/Error.h"

namespace platform {

void post(const QPointer<QObject>& owner, std::function<void()> action) {
    // Posted to the application: only the main thread can tell whether the owner still lives.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [owner, action = std::move(action)] {
            if (owner)
                base::guarded("completion", action);
        },
        Qt::QueuedConnection);
}

} // namespace platform
