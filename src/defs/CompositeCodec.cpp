#include "base/Text.h"
#include "defs/CodecSlot.h"
#include "defs/Codecs.h"

#include <QtEndian>

#include <bit>

namespace Veltor {
namespace {

/// The wire form of a list; each record's is a specialisation below.
template <class Wire>
struct Form {
    using Element = typename Wire::Element;

    static typename Wire::Value read(MemoryStream& stream) {
        const quint32 count = stream.readUint32();
        if (count > stream.length()) // every element takes at least a byte
            throw base::Error(base::format("a list of {0} elements in {1} bytes", count, stream.length()));
        typename Wire::Value list;
        // The count may be false: take no more room than growing the list over the bytes at hand would.
        list.reserve(std::min<size_t>(count, 2 * size_t{stream.length()} / sizeof(typename Element::Value)));
        for (quint32 i = 0; i < count; ++i)
            list.push_back(readValue<Element>(stream));
        return list;
    }

    static void write(Bundle& bundle, const typename Wire::Value& list) {
        bundle.writeUint32(static_cast<quint32>(list.size()));
        for (const auto& element : list)
            writeValue<Element>(bundle, element);
    }
};

/// A list inside a record has no type id, and so no codec of its own.
template <class Wire>
constexpr bool hasCodec = wireTypeName<Wire> != nullptr;

/// A field's name as a template argument.
template <size_t size>
struct FieldName {
    constexpr FieldName(const char (&text)[size]) { std::copy_n(text, size, value); }
    char value[size];
};

/// The slots that such a list has in place of a codec's.
template <class Record, FieldName field>
struct NestedListSlots {
    static inline CodecSlot read{wireTypeName<Record>, field.value, "createFromStreamEx"};
    static inline CodecSlot write{wireTypeName<Record>, field.value, "addToStreamEx"};
};

template <class Wire, class Record, FieldName field>
typename Wire::Value readField(MemoryStream& stream) {
    if constexpr (hasCodec<Wire>) {
        return readValue<Wire>(stream);
    } else {
        PATCHABLE_AT((NestedListSlots<Record, field>::read.slot), typename Wire::Value, stream);
        return Form<Wire>::read(stream);
    }
}

template <class Wire, class Record, FieldName field>
void writeField(Bundle& bundle, const typename Wire::Value& value) {
    if constexpr (hasCodec<Wire>) {
        writeValue<Wire>(bundle, value);
    } else {
        PATCHABLE_AT((NestedListSlots<Record, field>::write.slot), void, bundle, value);
        Form<Wire>::write(bundle, value);
    }
}

#define READ_FIELD(Wire, name) .name = readField<Wire, Record, #name>(stream),
#define WRITE_FIELD(Wire, name) writeField<Wire, Record, #name>(bundle, record.name);
#define RECORD_FORM(id, Owner)                                                                                         \
    template <>                                                                                                        \
    struct Form<Owner> {                                                                                               \
        using Record = Owner;                                                                                          \
        static Record read(MemoryStream& stream) { return {FIELDS_OF_##Owner(READ_FIELD)}; }                           \
        static void write(Bundle& bundle, const Record& record) { FIELDS_OF_##Owner(WRITE_FIELD) }                     \
    };
RECORD_TYPES(RECORD_FORM)

/// Whether a record has no fields but INT32s, like the twelve slots that make up most of a general.
template <class Wire>
constexpr bool isRunOfIntegers = false;
#define AND_IS_INTEGER(Wire, name) &&std::is_same_v<Wire, INT32>
#define CLASSIFY_RECORD(id, Record)                                                                                    \
    template <>                                                                                                        \
    [[maybe_unused]] constexpr bool isRunOfIntegers<Record> = true FIELDS_OF_##Record(AND_IS_INTEGER);
RECORD_TYPES(CLASSIFY_RECORD)

/// One bounds check for the whole record, in place of one for each field.
template <class Record>
Record readRunOfIntegers(MemoryStream& stream) {
    const QByteArrayView bytes = stream.unread();
    if (bytes.size() < qsizetype{sizeof(Record)})
        throw base::Error(base::format("{0} does not fit in {1} bytes", wireTypeName<Record>, bytes.size()));
    std::array<qint32, sizeof(Record) / sizeof(qint32)> fields;
    qFromLittleEndian<qint32>(bytes.data(), fields.size(), fields.data());
    stream.rpos += sizeof(Record);
    return std::bit_cast<Record>(fields);
}

template <class Wire>
struct SlotsOf {
    static inline CodecSlot read{wireTypeName<Wire>, "createFromStreamEx"};
    static inline CodecSlot write{wireTypeName<Wire>, "addToStreamEx"};
};

} // namespace

void throwUnexpectedCodec(const DATATYPE_BASE* codec, const char* expected) {
    throw base::Error(base::format("the definitions hold {0} in place of the codec of {1}",
                                   codec ? codec->toString() : QStringLiteral("no codec"), expected));
}

template <class Wire>
auto CompositeCodec<Wire>::createFromStreamEx(MemoryStream& stream) -> Value {
    PATCHABLE_AT(SlotsOf<Wire>::read.slot, Value, stream);
    if constexpr (isRunOfIntegers<Wire>)
        return readRunOfIntegers<Wire>(stream);
    else
        return Form<Wire>::read(stream);
}

template <class Wire>
void CompositeCodec<Wire>::addToStreamEx(Bundle& bundle, const Value& value) {
    PATCHABLE_AT(SlotsOf<Wire>::write.slot, void, bundle, value);
    Form<Wire>::write(bundle, value);
}

#define INSTANTIATE_RECORD(id, Record) template class CompositeCodec<Record>;
#define INSTANTIATE_LIST(id, Element) template class CompositeCodec<AnonymousArray_##id>;
RECORD_TYPES(INSTANTIATE_RECORD)
LIST_TYPES(INSTANTIATE_LIST)

} // namespace Veltor
