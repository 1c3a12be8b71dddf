/*
 * Gives the configured buffer and window sizes as signed integers through getters that can be
 * patched; a setting must not exceed 2147483647, or the cast would change its value.
 */
#include "net/app/VeltorArgs.h"

#include "base/Patch.h"

namespace Veltor {

SCRIPT_CLASS(VeltorArgs)

qint32 VeltorArgs::getTCPRecvBufferSize() const {
    PATCHABLE_R(qint32);
    return static_cast<qint32>(TCP_RECV_BUFFER_MAX);
}

qint32 VeltorArgs::getTCPSendBufferSize() const {
    PATCHABLE_R(qint32);
    return static_cast<qint32>(TCP_SEND_BUFFER_MAX);
}

qint32 VeltorArgs::getUDPRecvBufferSize() const {
    PATCHABLE_R(qint32);
    return static_cast<qint32>(UDP_RECV_BUFFER_MAX);
}

qint32 VeltorArgs::getUDPSendBufferSize() const {
    PATCHABLE_R(qint32);
    return static_cast<qint32>(UDP_SEND_BUFFER_MAX);
}

} // namespace Veltor

#include "moc_VeltorArgs.cpp"
