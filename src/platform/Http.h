#pragma once

#include <QObject>

#include <chrono>
#include <functional>

/// The HTTP client. Main thread only.
namespace platform::http {

struct Response {
    int status = 0; ///< 0 when no answer came.
    QByteArray body;
    QString error; ///< Empty exactly when a whole answer with a status from 200 to 299 arrived.

    bool ok() const { return error.isEmpty(); }
};

using Completion = std::function<void(const Response&)>;

inline constexpr std::chrono::seconds defaultTimeout{20};

/// Fetches an http or https address; certificates are verified, and no redirect leads from https to http.
/// `done` is called once, later, from the event loop and inside the error boundary. Destroying `owner` first cancels
/// the request. The time-out covers the whole exchange and runs in real time.
void get(const QString& address, QObject* owner, Completion done, std::chrono::milliseconds timeout = defaultTimeout);

/// Drops every download under way, whose `done` is then never called, and closes the connections kept for reuse.
void closeAll();

} // namespace platform::http
