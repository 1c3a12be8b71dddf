/*
 * Keeps the link from a sender to its interface and turns a send failure into a logged close
 * request. The link is weak, so a sender held by a running job does not keep the interface alive.
 */
#include "net/transport/PacketSenderBase.h"

#include "base/Patch.h"
#include "net/Dbg.h"
#include "net/transport/NetworkInterfaceBase.h"

namespace Veltor {

PacketSenderBase::PacketSenderBase(std::weak_ptr<NetworkInterfaceBase> networkInterface)
    : _networkInterface(std::move(networkInterface)) {}

std::shared_ptr<NetworkInterfaceBase> PacketSenderBase::networkInterface() const {
    PATCHABLE_R(std::shared_ptr<NetworkInterfaceBase>);
    return _networkInterface.lock();
}

void PacketSenderBase::fail(const QString& message) const {
    Dbg::ERROR_MSG(message);
    if (const auto owner = networkInterface())
        owner->requestClose();
}

} // namespace Veltor

#include "moc_PacketSenderBase.cpp"
