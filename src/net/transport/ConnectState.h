#pragma once

#include "net/transport/EndPoint.h"
#include "net/transport/NetworkInterfaceBase.h"

namespace Veltor {

/// One connect on its way from the caller through a pool thread and back to the logic thread.
struct NetworkInterfaceBase::ConnectState {
    /// What the UDP hello sends and expects, and the conversation id that it obtains.
    struct Hello {
        QString token;
        QString answerToken;
        QString serverVersion;
        quint32 connID = 0;
    };

    /// The host as given, until the job has resolved it.
    QString connectIP;
    int connectPort = 0;
    EndPoint server;
    ConnectCallback connectCB;
    QVariant userData;
    std::shared_ptr<Socket> socket;
    std::shared_ptr<NetworkInterfaceBase> networkInterface;
    Hello hello;
    /// Empty on success.
    QString error;
};

} // namespace Veltor
