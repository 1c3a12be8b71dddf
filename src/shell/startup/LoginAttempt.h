#pragma once

#include "base/Ref.h"

#include <functional>

namespace HX {

/// A form's request to the login server, from the tap to the answer. The forms share the client's one connection, so
/// one attempt runs at a time, and only that one hears how the connection fares.
class LoginAttempt : public QObject {
    Q_OBJECT

public:
    struct Credentials {
        QString account;
        QString password;
    };

    /// `onLost` runs when no answer can come any more: the connection has failed, or another attempt has taken it. A
    /// failed connection is also told in `failureToast`, if there is one.
    explicit LoginAttempt(std::function<void()> onLost, QString failureToast = {});

    void begin(const Credentials& sent);
    void end();
    bool isRunning() const { return running.get() == this; }

    /// What the request sent; the player may have edited the form since. Outside an attempt, when a patch has sent the
    /// request, these are the client's.
    Credentials credentials() const;

public Q_SLOTS:
    void onConnectionState(bool success);
    void onDisconnected();

private:
    void lose();

    static inline base::Ref<LoginAttempt> running;

    const std::function<void()> m_onLost;
    const QString m_failureToast;
    Credentials m_sent;
};

} // namespace HX
