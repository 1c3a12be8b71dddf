#pragma once

#include "defs/DataType.h"
#include "defs/EntityDef.h"
#include "defs/Lists.h"
#include "net/framing/Bundle.h"

/// The codec of each wire type, and the typed `readValue` and `writeValue` that the decoders and proxies use.
namespace Veltor {

template <class Wire>
inline constexpr const char* wireTypeName = nullptr;
template <class Wire>
inline constexpr bool isBasicType = false;
template <class Wire>
inline constexpr quint16 wireTypeId = 0;

/// The codec of a basic type. It converts what it is given, as a script's numbers need.
template <class Wire>
class BasicCodec final : public DATATYPE_BASE {
public:
    QVariant createFromStream(MemoryStream& stream) const override;
    void addToStream(Bundle& bundle, const QVariant& value) const override;
    QVariant parseDefaultValStr(const QString& text) const override;
    bool isSameType(const QVariant& value) const override;

private:
    const char* typeName() const override { return wireTypeName<Wire>; }
};

/// The codec of a record or a list. Those travel only through the typed operations.
template <class Wire>
class CompositeCodec final : public DATATYPE_BASE {
public:
    using Value = typename Wire::Value;

    static Value createFromStreamEx(MemoryStream& stream);
    static void addToStreamEx(Bundle& bundle, const Value& value);

    /// Not even an absent value passes: `addToStream` writes nothing, so the call would lack an argument.
    bool isSameType(const QVariant&) const override { return false; }

private:
    const char* typeName() const override { return wireTypeName<Wire>; }
};

[[noreturn]] void throwUnexpectedCodec(const DATATYPE_BASE* codec, const char* expected);

/// The codec of a record or a list as the definitions hold it. A patch may have put another there: one of another
/// type, or none, throws.
template <class Wire>
const CompositeCodec<Wire>& expectCodec(const DATATYPE_BASE* codec) {
    if (const auto* typed = dynamic_cast<const CompositeCodec<Wire>*>(codec))
        return *typed;
    throwUnexpectedCodec(codec, wireTypeName<Wire>);
}

/// The codec that the definitions file under the type id of a record or a list.
template <class Wire>
const CompositeCodec<Wire>& registeredCodec() {
    const auto found = EntityDef::id2datatypes.find(wireTypeId<Wire>);
    return expectCodec<Wire>(found == EntityDef::id2datatypes.end() ? nullptr : found->second.get());
}

template <class Wire>
typename Wire::Value readValue(MemoryStream& stream) {
    return CompositeCodec<Wire>::createFromStreamEx(stream);
}

template <class Wire>
void writeValue(Bundle& bundle, const typename Wire::Value& value) {
    CompositeCodec<Wire>::addToStreamEx(bundle, value);
}

#define NAME_CODEC(Codec, Wire)                                                                                        \
    template <>                                                                                                        \
    inline constexpr const char* wireTypeName<Wire> = #Wire;                                                           \
    using DATATYPE_##Wire = Codec<Wire>;

#define BASIC_CODEC(id, Wire, Type, Primitive)                                                                         \
    NAME_CODEC(BasicCodec, Wire)                                                                                       \
    template <>                                                                                                        \
    inline constexpr bool isBasicType<Wire> = true;                                                                    \
    template <>                                                                                                        \
    inline constexpr quint16 wireTypeId<Wire> = id;                                                                    \
    template <>                                                                                                        \
    inline Type readValue<Wire>(MemoryStream & stream) {                                                               \
        return stream.read##Primitive();                                                                               \
    }                                                                                                                  \
    template <>                                                                                                        \
    inline void writeValue<Wire>(Bundle & bundle, const Type& value) {                                                 \
        bundle.write##Primitive(value);                                                                                \
    }
#define COMPOSITE_CODEC(id, Wire)                                                                                      \
    NAME_CODEC(CompositeCodec, Wire)                                                                                   \
    template <>                                                                                                        \
    inline constexpr quint16 wireTypeId<Wire> = id;
#define RECORD_CODEC(id, Record) COMPOSITE_CODEC(id, Record)
#define LIST_CODEC(id, Element) COMPOSITE_CODEC(id, AnonymousArray_##id)

BASIC_TYPES(BASIC_CODEC)
RECORD_TYPES(RECORD_CODEC)
LIST_TYPES(LIST_CODEC)

#undef LIST_CODEC
#undef RECORD_CODEC
#undef BASIC_CODEC
#undef COMPOSITE_CODEC
#undef NAME_CODEC

} // namespace Veltor

/// Spells the `A(wire type, argument)` of a method's row as its wire type.
#define WIRE_TYPE(Wire, name) Veltor::Wire
