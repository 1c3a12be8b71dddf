#include "defs/AccountBase.h"

#include "defs/Codecs.h"
#include "defs/EntityDecoding.h"
#include "defs/EntityProxies.h"

namespace Veltor {
namespace {

template <class Wire, class Value = typename Wire::Value>
void update(AccountBase& entity, const Property& property, MemoryStream& stream, Value& field,
            void (AccountBase::*hook)(const Value&)) {
    const Value oldValue = std::exchange(field, readValue<Wire>(stream));
    if (decoding::reportsUpdate(entity, property))
        (entity.*hook)(oldValue);
}

template <class... Wires>
void deliver(AccountBase& entity, MemoryStream& stream, void (AccountBase::*callback)(typename Wires::Value...)) {
    // Only braces fix the order in which the arguments are read.
    std::tuple<AccountBase&, typename Wires::Value...> arguments{entity, readValue<Wires>(stream)...};
    std::apply(callback, std::move(arguments));
}

} // namespace

SCRIPT_CLASS(AccountBase)

DEFINE_PROXY_METHODS(AccountBase)

#define DEFINE_HOOK(alias, utype, Wire, name, first, hook, ...)                                                        \
    void AccountBase::hook(const Wire::Value& oldValue) {                                                              \
        PATCHABLE(oldValue);                                                                                           \
    }
ACCOUNT_PROPERTIES(DEFINE_HOOK, DEFINE_HOOK)

void AccountBase::onRemoteMethodCall(MemoryStream& stream) {
    PATCHABLE(stream);
    const auto methodUtype = decoding::readCallHead(moduleName, stream);
    if (!methodUtype)
        return;
#define DELIVER(alias, utype, name, ...)                                                                               \
    case utype: return deliver<__VA_ARGS__>(*this, stream, &AccountBase::name);
    switch (*methodUtype) { ACCOUNT_SERVER_CALLS(DELIVER, WIRE_TYPE) }
}

void AccountBase::onUpdatePropertys(MemoryStream& stream) {
    PATCHABLE(stream);
    decoding::forEachUpdate(moduleName, stream, [&](const Property& property) { updateProperty(property, stream); });
}

void AccountBase::callPropertysSetMethods() {
    PATCHABLE();
    decoding::forEachReplay(moduleName, *this, [this](const Property& property) { replayProperty(property); });
}

void AccountBase::updateProperty(const Property& property, MemoryStream& stream) {
#define UPDATE(alias, utype, Wire, name, first, hook, ...)                                                             \
    case utype: return update<Wire>(*this, property, stream, name, &AccountBase::hook);
    switch (property.properUtype) {
        ACCOUNT_PROPERTIES(UPDATE, UPDATE)
    default: return decoding::updateBuiltIn(*this, property, stream);
    }
}

void AccountBase::replayProperty(const Property& property) {
#define REPLAY(alias, utype, Wire, name, first, hook, ...)                                                             \
    case utype: return hook(Wire::Value(name));
    switch (property.properUtype) {
        ACCOUNT_PROPERTIES(REPLAY, REPLAY)
    default: return decoding::replayBuiltIn(*this, property);
    }
}

} // namespace Veltor

#include "moc_AccountBase.cpp"
