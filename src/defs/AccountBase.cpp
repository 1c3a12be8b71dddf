/*
 * Turns the server's messages into field writes and virtual calls on the account entity. Two row
 * tables drive it: each row of ACCOUNT_PROPERTIES expands into a hook and the switch cases that
 * reach it, each row of ACCOUNT_SERVER_CALLS into a case that reads the arguments and runs a
 * callback. An update goes through updateProperty, which stores the value and may run the hook; a
 * replay goes through replayProperty, which runs hooks on values already stored. Properties
 * outside the table go to the built-in handlers in decoding.
 */
#include "defs/AccountBase.h"

#include "defs/Codecs.h"
#include "defs/EntityDecoding.h"
#include "defs/EntityProxies.h"

namespace Veltor {
namespace {

/// Records and lists are read by the codec that the definitions file under the type's id.
template <class Wire>
typename Wire::Value readProperty(MemoryStream& stream) {
    if constexpr (isBasicType<Wire>)
        return readValue<Wire>(stream);
    else
        return registeredCodec<Wire>().createFromStreamEx(stream);
}

template <class Wire, class Value = typename Wire::Value>
void update(AccountBase& entity, const Property& property, MemoryStream& stream, Value& field,
            void (AccountBase::*hook)(const Value&)) {
    // The value is read before the exchange touches the field, so a read that throws leaves the
    // old value in place.
    const Value oldValue = std::exchange(field, readProperty<Wire>(stream));
    // This decides only about the hook; the field has its new value either way.
    if (decoding::reportsUpdate(entity, property))
        (entity.*hook)(oldValue);
}

/// Records and lists are read by the codec that the method lists at their position.
template <class Wire>
typename Wire::Value readArgument(const Method& method, size_t position, MemoryStream& stream) {
    // A position beyond the method's list becomes a null codec for expectCodec instead of an
    // access out of range.
    if constexpr (isBasicType<Wire>)
        return readValue<Wire>(stream);
    else
        return expectCodec<Wire>(position < method.args.size() ? method.args[position].get() : nullptr)
            .createFromStreamEx(stream);
}

// Wires and positions expand in step, so the second wire type is read with position 1. All
// arguments are read before the callback runs; a read that throws means no call.
template <class... Wires, size_t... positions>
void deliver(AccountBase& entity, const Method& method, MemoryStream& stream,
             void (AccountBase::*callback)(typename Wires::Value...), std::index_sequence<positions...>) {
    // Only braces fix the order in which the arguments are read.
    std::tuple<AccountBase&, typename Wires::Value...> arguments{entity,
                                                                 readArgument<Wires>(method, positions, stream)...};
    // The entity leads the tuple because std::apply invokes a member pointer on its first element.
    // It is held by reference, so the virtual call reaches the derived player.
    std::apply(callback, std::move(arguments));
}

template <class... Wires>
void deliver(AccountBase& entity, const Method& method, MemoryStream& stream,
             void (AccountBase::*callback)(typename Wires::Value...)) {
    deliver<Wires...>(entity, method, stream, callback, std::index_sequence_for<Wires...>());
}

/// The aliases in the order of the property names: the direction sorts behind `dbid`, the position behind
/// `playername`.
constexpr auto replayOrder = [] {
    constexpr quint16 dbid = 16, playername = 57, last = 95;
    // Aliases 4 to 95 make 92 entries, and the two inserted ones bring them to 94, which is last -
    // 1. A change to the range or the insertions must keep this size right.
    std::array<quint16, last - 1> order{};
    size_t next = 0;
    for (quint16 alias = 4; alias <= last; ++alias) {
        order.at(next++) = alias;
        if (alias == dbid)
            order.at(next++) = decoding::DirectionAlias;
        if (alias == playername)
            order.at(next++) = decoding::PositionAlias;
    }
    return order;
}();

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
    const auto method = decoding::readCallHead(moduleName, stream);
    if (!method)
        return;
#define DELIVER(alias, utype, name, ...)                                                                               \
    case utype: return deliver<__VA_ARGS__>(*this, *method, stream, &AccountBase::name);
    switch (method->methodUtype) { ACCOUNT_SERVER_CALLS(DELIVER, WIRE_TYPE) }
}

void AccountBase::onUpdatePropertys(MemoryStream& stream) {
    PATCHABLE(stream);
    // The lambda reads from the same stream that the iteration uses, so each value read moves both
    // on.
    decoding::forEachUpdate(moduleName, stream, [&](const Property& property) { updateProperty(property, stream); });
}

void AccountBase::callPropertysSetMethods() {
    PATCHABLE();
    decoding::forEachReplay(moduleName, *this, replayOrder, [this](quint16 alias) { replayProperty(alias); });
}

void AccountBase::updateProperty(const Property& property, MemoryStream& stream) {
#define UPDATE(alias, utype, Wire, name, first, hook, ...)                                                             \
    case utype: return update<Wire>(*this, property, stream, name, &AccountBase::hook);
    switch (property.properUtype) {
        ACCOUNT_PROPERTIES(UPDATE, UPDATE)
    default: return decoding::updateBuiltIn(*this, property, stream);
    }
}

// The hook gets a copy of the current value as its old value. It therefore sees no difference from
// the field, and writing the field inside the hook does not change the argument.
void AccountBase::replayProperty(quint16 alias) {
#define REPLAY(alias, utype, Wire, name, first, hook, ...)                                                             \
    case alias: return hook(Wire::Value(name));
    switch (alias) {
        ACCOUNT_PROPERTIES(REPLAY, REPLAY)
    default: return decoding::replayBuiltIn(*this, alias);
    }
}

} // namespace Veltor

#include "moc_AccountBase.cpp"
