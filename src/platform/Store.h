#pragma once

#include <QObject>

#include <functional>

namespace platform {

/// The store's purchase flow. This class is what a build without a store has: nothing can be bought.
class Store {
public:
    enum class Result { Completed, Cancelled, NotAvailable };
    using Completion = std::function<void(Result)>;

    virtual ~Store() = default;

    /// `done` is called once, later, on the main thread and inside the error boundary, unless `owner` is gone by then.
    virtual void purchase(const QString& product, QObject* owner, Completion done);
};

/// The store in use: the simulated one when the configuration asks for it.
Store& store();

} // namespace platform
