#pragma once

#include "net/app/VeltorArgs.h"

namespace standin {

/// What is fixed when the stand-in starts.
struct Settings {
    /// 0 takes a free port, as the base server always does.
    quint16 loginPort = 0;
    /// Whether the login server names a UDP port, so that a client may speak KCP to the base server.
    bool offersUdp = true;
    /// Of the three accounts that are there from the start.
    QString password = QStringLiteral("123456");
    /// Whether requests and messages are kept for `takeRequests` and `takeMessages`.
    bool keepsRecords = true;
    /// Where the digests and the UDP hello tokens come from.
    Veltor::VeltorArgs agreed{};
};

/// How the servers behave; a test may change it at any time.
struct Script {
    /// Off, requests are only recorded.
    bool answersRequests = true;
    /// Off, the features' ticks are skipped; `servertime` is still pushed.
    bool runsTicks = true;
    bool answersHeartbeats = true;
    /// The error code with which that step is refused, whoever asks; 0 for none.
    quint16 loginRefusal = 0;
    quint16 baseLoginRefusal = 0;
    quint16 reloginRefusal = 0;
    /// Whether the hello is answered with the digest of other entity definitions, as by a newer server.
    bool hasOtherDefinitions = false;
};

} // namespace standin
