/*
 * Translates between the player's named requests, properties and calls and their bytes on the
 * wire. Tables made from the definition macros pair each name and id with a function for its
 * argument types. Reading looks a row up by id, writing by name, and both throw when there is
 * none.
 */
#include "standin/PlayerCodec.h"

#include "base/Error.h"
#include "base/Text.h"
#include "base/Variant.h"
#include "defs/AccountProperties.h"
#include "defs/AccountRequests.h"
#include "defs/AccountServerCalls.h"
#include "defs/Codecs.h"

namespace standin::codec {

using namespace Veltor;

namespace {

template <class... Wires>
QVariantList readValues([[maybe_unused]] MemoryStream& stream) {
    // Braces fix the evaluation order from left to right, so the values are read in the order they
    // were sent. With no wire types nothing is read, hence the unused stream.
    return {QVariant::fromValue(readValue<Wires>(stream))...};
}

template <class Wire>
void writeConverted(Bundle& bundle, QVariant value) {
    using Value = typename Wire::Value;
    // Converts in place, which is why `value` is taken by copy.
    base::convertVariant(value, QMetaType::fromType<Value>());
    writeValue<Wire>(bundle, value.value<Value>());
}

template <class... Wires>
void writeValues(Bundle& bundle, const QVariantList& values) {
    // Checked first, because the fold below steps through the list once per wire type without
    // looking for its end.
    if (values.size() != sizeof...(Wires))
        throw base::Error(base::format("{0} values in place of {1}", values.size(), sizeof...(Wires)));
    auto value = values.begin();
    (writeConverted<Wires>(bundle, *value++), ...);
}

struct RequestRow {
    quint16 utype;
    const char* name;
    QVariantList (*read)(MemoryStream&);
};

/// A property or a server call.
struct PushRow {
    quint8 alias;
    const char* name;
    void (*write)(Bundle&, const QVariantList&);
};

// The rows are built at compile time, and each instantiates the reader or writer for its own
// types.
#define REQUEST_ROW(utype, name, ...) {utype, #name, readValues<__VA_ARGS__>},
// A property has a single wire type, so its writer expects a list of exactly one value.
#define PROPERTY_ROW(alias, utype, Wire, name, ...) {alias, #name, writeValues<Wire>},
#define SERVER_CALL_ROW(alias, utype, name, ...) {alias, #name, writeValues<__VA_ARGS__>},
constexpr RequestRow requestRows[] = {ACCOUNT_REQUESTS(REQUEST_ROW, WIRE_TYPE)};
// The same macro is passed for both kinds of property, so they share a table.
constexpr PushRow propertyRows[] = {ACCOUNT_PROPERTIES(PROPERTY_ROW, PROPERTY_ROW)};
constexpr PushRow serverCallRows[] = {ACCOUNT_SERVER_CALLS(SERVER_CALL_ROW, WIRE_TYPE)};

/// The codecs write to bundles; one without a message has no framing, and serves as a buffer that grows.
void writePush(MemoryStream& stream, std::span<const PushRow> rows, const QString& name, const QVariantList& values) {
    const auto row = std::ranges::find_if(rows, [&](const PushRow& candidate) { return name == candidate.name; });
    if (row == rows.end())
        throw base::Error(base::format("the player has nothing named \"{0}\"", name));

    const auto bundle = Bundle::createObject();
    bundle->writeUint8(0); // the entity itself, not a component
    bundle->writeUint8(row->alias);
    row->write(*bundle, values);
    // Tested before anything is appended, so a value that fails leaves the caller's stream as it
    // was.
    if (bundle->hasOversizedValue())
        throw base::Error(base::format("a text of \"{0}\" is too long", name));

    // A bundle starts a new stream when one is full. The completed ones come first and the current
    // one last, which restores the order of writing.
    QByteArray bytes;
    for (const auto& completed : bundle->streamList)
        bytes += completed->unread();
    bytes += bundle->stream->unread();
    stream.append(bytes, 0, bytes.size());
}

} // namespace

Request readRequest(MemoryStream& stream) {
    // The component id comes before the method id, and only component 0, the player itself, is
    // accepted. The arguments are read once the row is known, as it alone tells their types.
    const quint16 component = stream.readUint16();
    const quint16 utype = stream.readUint16();
    const auto row = std::ranges::find(requestRows, utype, &RequestRow::utype);
    if (component != 0 || row == std::end(requestRows))
        throw base::Error(base::format("the player has no request {0} on component {1}", utype, component));
    return {.name = row->name, .arguments = row->read(stream)};
}

void writeProperty(MemoryStream& stream, const QString& name, const QVariant& value) {
    // The count constructor makes a list of one. Braces could be taken for a copy of the value's
    // own list.
    writePush(stream, propertyRows, name, QVariantList(1, value));
}

void writeServerCall(MemoryStream& stream, const QString& name, const QVariantList& arguments) {
    writePush(stream, serverCallRows, name, arguments);
}

} // namespace standin::codec
