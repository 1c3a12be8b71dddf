#pragma once

#include "net/transport/PacketReceiverBase.h"

#include <atomic>
#include <vector>

namespace Veltor {

/// The receive ring of a TCP connection: a job fills it from the socket, and the logic thread empties it.
///
/// It needs no lock: each side writes only its own position. Equal positions mean that it is empty.
class PacketReceiverTCP : public PacketReceiverBase, public std::enable_shared_from_this<PacketReceiverTCP> {
    Q_GADGET

public:
    PacketReceiverTCP(NetworkInterfaceBase& networkInterface, size_t ringSize);
    ~PacketReceiverTCP() override;

    void startRecv() override;
    void process() override;

private:
    void _asyncReceive();
    bool receiveOnce();
    size_t awaitSpace();
    size_t _free();

    std::vector<quint8> _buffer;
    std::atomic<size_t> _wpos = 0;
    std::atomic<size_t> _rpos = 0;
};

} // namespace Veltor
