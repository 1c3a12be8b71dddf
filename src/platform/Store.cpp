/*
 * Chooses the store anew at each call, so a change of configuration counts at once; the plain
 * Store answers every purchase with NotAvailable.
 */
#include "platform/Store.h"

#include "platform/Config.h"
#include "platform/MainThread.h"
#include "platform/SimulatedStore.h"

namespace platform {

void Store::purchase(const QString&, QObject* owner, Completion done) {
    post(owner, [done = std::move(done)] { done(Result::NotAvailable); });
}

Store& store() {
    static Store none;
    return config().simulate.purchases ? SimulatedStore::instance() : none;
}

} // namespace platform
