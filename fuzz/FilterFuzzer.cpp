#include "base/Error.h"
#include "net/filter/BlowfishFilter.h"
#include "net/framing/MessageReaderBase.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace Veltor;

const QByteArray key = "a fixed test key";

struct CollectingReader : MessageReaderBase {
    void process(QByteArrayView datas, quint32 offset, quint32 length) override {
        plain += datas.sliced(offset, length);
    }
    QByteArray plain;
};

/// What the filter makes of the bytes, given in pieces, up to the first malformed header.
QByteArray decode(QByteArrayView wire, qsizetype pieceSize) {
    BlowfishFilter filter(key);
    CollectingReader reader;
    try {
        for (qsizetype at = 0; at < wire.size(); at += pieceSize) {
            const QByteArrayView view = wire.sliced(at, std::min(pieceSize, wire.size() - at));
            std::vector<quint8> piece(view.begin(), view.end()); // of its exact size, so that an overrun shows
            filter.recv(&reader, piece);
        }
    } catch (const base::Error&) {
        // A refusal is the right answer to most inputs.
    }
    return reader.plain;
}

} // namespace

/// Any bytes decode alike however they are cut, and any bytes come back as they were encrypted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const auto pieceSize = input.ConsumeIntegralInRange<qsizetype>(1, 64);
    const auto bytes = QByteArray::fromStdString(input.ConsumeBytesAsString(MemoryStream::BUFFER_MAX));
    if (decode(bytes, pieceSize) != decode(bytes, bytes.size()))
        qFatal("the cut changed the plain text");

    static BlowfishFilter sender(key);
    MemoryStream packet(bytes);
    sender.encrypt(packet);
    if (decode(packet.unread(), pieceSize) != bytes)
        qFatal("the plain text did not come back");
    return 0;
}
