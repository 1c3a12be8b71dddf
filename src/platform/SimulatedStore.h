#pragma once

#include "platform/Store.h"

namespace platform {

/// A store for tests and the stand-in, where no money changes hands.
class SimulatedStore : public Store {
public:
    static SimulatedStore& instance();
    static void reset();
    /// Where each completed purchase leaves an empty file, "<product>.<unique>.receipt", for a server to credit.
    static QString receiptFolder();

    void purchase(const QString& product, QObject* owner, Completion done) override;

    /// How purchases end from now on.
    Result outcome = Result::Completed;
    /// The products asked for so far.
    QStringList requests;
};

} // namespace platform
