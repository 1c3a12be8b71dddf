#pragma once

#include <QtGlobal>

namespace standin {

enum class Transport { Tcp, Kcp };

/// How many bytes of messages one connection has carried, as the server has counted them.
struct Traffic {
    qint64 received = 0;
    qint64 sent = 0;
    /// The server has hung up, and waits for the client to notice.
    bool isClosing = false;
};

} // namespace standin
