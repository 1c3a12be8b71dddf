/*
 * Passes the hall's incoming streams to the shared `decoding` helpers, which look up ids under
 * `moduleName`; only built-in properties are ever applied.
 */
#include "defs/HallBase.h"

#include "defs/EntityDecoding.h"
#include "defs/EntityProxies.h"

namespace Veltor {

SCRIPT_CLASS(HallBase)

DEFINE_PROXY_METHODS(HallBase)

void HallBase::onRemoteMethodCall(MemoryStream& stream) {
    PATCHABLE(stream);
    // The returned method is dropped, as the hall has no server calls to dispatch.
    decoding::readCallHead(moduleName, stream);
}

void HallBase::onUpdatePropertys(MemoryStream& stream) {
    PATCHABLE(stream);
    decoding::forEachUpdate(moduleName, stream,
                            [&](const Property& property) { decoding::updateBuiltIn(*this, property, stream); });
}

void HallBase::callPropertysSetMethods() {
    PATCHABLE();
    // The helper keeps this order, so direction is replayed before position.
    static constexpr quint16 aliases[] = {decoding::DirectionAlias, decoding::PositionAlias};
    decoding::forEachReplay(moduleName, *this, aliases,
                            [this](quint16 alias) { decoding::replayBuiltIn(*this, alias); });
}

} // namespace Veltor

#include "moc_HallBase.cpp"
