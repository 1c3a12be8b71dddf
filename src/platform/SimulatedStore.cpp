#include "platform/SimulatedStore.h"

#include "platform/MainThread.h"

namespace platform {

SimulatedStore& SimulatedStore::instance() {
    static SimulatedStore store;
    return store;
}

void SimulatedStore::reset() {
    instance() = {};
}

void SimulatedStore::purchase(const QString& product, QObject* owner, Completion done) {
    requests.append(product);
    post(owner, [done = std::move(done), result = outcome] { done(result); });
}

} // namespace platform
