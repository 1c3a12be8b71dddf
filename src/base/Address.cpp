#include "base/Address.h"

#include "base/Log.h"
#include "base/Patch.h"

namespace base {
namespace {

// Scripts know both functions as members of the framework's helpers, and their patches must reach the connect too.
patch::Slot describeSlot("RW::Util::GetIPv6");
patch::Slot chooseSlot("RW::Util::PareseIP");

} // namespace

QString describeAddress(const QString& host, const QString& port) {
    PATCHABLE_AT(describeSlot, QString, host, port);
    return host + "&&ipv4";
}

Address chooseAddress(const QString& host, const QString& port) {
    PATCHABLE_AT(chooseSlot, Address, host, port);
    try {
        const QStringList parts = describeAddress(host, port).split("&&");
        if (parts.value(1) == "ipv6")
            return {parts.first(), AddressFamily::IPv6};
    } catch (const std::exception& error) {
        log::info("解析出错，错误类型:" + QString::fromUtf8(error.what()));
    }
    return {host, AddressFamily::IPv4};
}

} // namespace base

#include "moc_Address.cpp"
