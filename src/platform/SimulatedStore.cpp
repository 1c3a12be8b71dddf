/*
 * Plays a store for which every purchase ends as `outcome` says. A purchase is recorded, leaves a
 * receipt file if it completes, and then has its result posted to the caller.
 */
#include "platform/SimulatedStore.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/DataFolder.h"
#include "platform/MainThread.h"

#include <QDir>
#include <QUuid>

namespace platform {
namespace {

void leaveReceipt(const QString& product) {
    const QDir folder(SimulatedStore::receiptFolder());
    // The random id keeps receipts apart, so buying a product twice leaves two files.
    QFile receipt(
        folder.filePath(base::format("{0}.{1}.receipt", product, QUuid::createUuid().toString(QUuid::Id128))));
    // A failure here is only logged; the buyer is still told that the purchase completed.
    if (!folder.mkpath(".") || !receipt.open(QIODevice::WriteOnly))
        base::log::error(base::format("{0}: the receipt cannot be written", receipt.fileName()));
}

} // namespace

SimulatedStore& SimulatedStore::instance() {
    static SimulatedStore store;
    return store;
}

void SimulatedStore::reset() {
    // Assigns to the one static object instead of replacing it, so references from instance() stay
    // valid.
    instance() = {};
}

QString SimulatedStore::receiptFolder() {
    return dataFolder() + "/receipts";
}

void SimulatedStore::purchase(const QString& product, QObject* owner, Completion done) {
    requests.append(product);
    if (outcome == Result::Completed)
        leaveReceipt(product);
    // The receipt is already written when the caller hears of the result, and `outcome` is copied
    // so that a later change does not alter this purchase.
    post(owner, [done = std::move(done), result = outcome] { done(result); });
}

} // namespace platform
