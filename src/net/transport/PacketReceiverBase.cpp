/*
 * Ties a connection's message reader to its interface. Subclasses pass received pieces to
 * `handOn`, which sends them through the filter or straight to the reader. Errors go to `fail`,
 * which stops the reader and asks the interface to close.
 */
#include "net/transport/PacketReceiverBase.h"

#include "base/Patch.h"
#include "net/Dbg.h"
#include "net/filter/EncryptionFilter.h"
#include "net/framing/MessageReaderBase.h"
#include "net/transport/NetworkInterfaceBase.h"

namespace Veltor {

// The interface is held weakly because it owns the receiver. It must already belong to a
// `std::shared_ptr`, or the weak pointer stays empty and `handOn` drops all bytes.
PacketReceiverBase::PacketReceiverBase(NetworkInterfaceBase& networkInterface,
                                       std::unique_ptr<MessageReaderBase> reader)
    : m_socket(networkInterface.sock()), _networkInterface(networkInterface.weak_from_this()),
      _messageReader(std::move(reader)) {}

// Defined here because the header only forward-declares `MessageReaderBase`, which the unique
// pointer needs complete to delete.
PacketReceiverBase::~PacketReceiverBase() = default;

std::shared_ptr<NetworkInterfaceBase> PacketReceiverBase::networkInterface() const {
    PATCHABLE_R(std::shared_ptr<NetworkInterfaceBase>);
    return _networkInterface.lock();
}

void PacketReceiverBase::stop() {
    _messageReader->stop();
}

qint64 PacketReceiverBase::bytesRead() const {
    return _messageReader->bytesRead();
}

bool PacketReceiverBase::isStopped() const {
    return _messageReader->isStopped();
}

void PacketReceiverBase::handOn(std::span<quint8> bytes) {
    const auto owner = networkInterface();
    if (!owner || isStopped())
        return;
    // Asked for each piece: the hello answer in the piece before may have installed it.
    if (const auto filter = owner->fileter())
        filter->recv(_messageReader.get(), bytes);
    else
        _messageReader->process(bytes, 0, static_cast<quint32>(bytes.size()));
}

void PacketReceiverBase::fail(const QString& message) {
    Dbg::ERROR_MSG(message);
    // Stops first: the close is only requested, and no further bytes may reach the reader before
    // it happens.
    stop();
    requestClose();
}

void PacketReceiverBase::requestClose() const {
    if (const auto owner = networkInterface())
        owner->requestClose();
}

} // namespace Veltor

#include "moc_PacketReceiverBase.cpp"
