#include "base/Error.h"
#include "base/Log.h"
#include "net/app/VeltorApp.h"
#include "net/framing/MessageReaderTCP.h"
#include "net/messages/Messages.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace Veltor;

constexpr qint32 playerId = 1;
constexpr quint16 remoteMethodCallId = 506;
constexpr quint16 updatePropertysId = 511;

enum class Step { RawBytes, Message, PlayerPush, kMaxValue = PlayerPush };

QByteArray someBytes(FuzzedDataProvider& input, size_t size) {
    return QByteArray::fromStdString(input.ConsumeBytesAsString(size));
}

QByteArray someBytes(FuzzedDataProvider& input) {
    return someBytes(input, input.ConsumeIntegralInRange<size_t>(0, 1023));
}

QByteArray framed(const Message& message, const QByteArray& body) {
    MemoryStream stream;
    stream.writeUint16(message.id);
    if (message.msglen < 0)
        stream.writeUint16(static_cast<quint16>(body.size()));
    return stream.getbuffer() + body;
}

/// Any message that a server may send, rightly framed, so that the fuzzer's effort goes into the handlers.
QByteArray anyMessage(FuzzedDataProvider& input) {
    const auto& table = Messages::clientMessages;
    const Message& message =
        *std::next(table.begin(), input.ConsumeIntegralInRange<size_t>(0, table.size() - 1))->second;
    return framed(message, message.msglen < 0 ? someBytes(input) : someBytes(input, message.msglen));
}

/// A property update or a server call that finds its entity, and so reaches the decoders.
QByteArray playerPush(FuzzedDataProvider& input) {
    MemoryStream head;
    head.writeInt32(playerId);
    head.writeUint8(0);                                            // the entity itself, not a component
    head.writeUint8(input.ConsumeIntegralInRange<quint8>(0, 127)); // an alias
    const quint16 id = input.PickValueInArray({remoteMethodCallId, updatePropertysId});
    return framed(*Messages::clientMessages.at(id), head.getbuffer() + someBytes(input));
}

QByteArray nextChunk(FuzzedDataProvider& input) {
    const auto step = input.ConsumeEnum<Step>();
    return step == Step::RawBytes ? someBytes(input) : step == Step::Message ? anyMessage(input) : playerPush(input);
}

/// Leaves out the one message that would make the client connect to an address of the fuzzer's choosing.
class OfflineReader : public MessageReaderTCP {
    void dispatch(const Message& message, MemoryStream& body) override {
        if (message.name != "Client_onLoginSuccessfully")
            MessageReaderTCP::dispatch(message, body);
    }
};

VeltorApp& client() {
    static VeltorApp* const app = [] {
        base::log::setSink([](base::log::Severity, const QString&) {});
        return VeltorApp::create({}).release(); // libFuzzer ends the process from inside its loop
    }();
    return *app;
}

} // namespace

/// Whatever a server sends to a client with a player, the worst outcome is an error that the receiver can catch.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    client().reset();
    client().Client_onCreatedProxies(1, playerId, "Account");

    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        // A real connection ends at the first error; a new reader lets the rest of the input count too.
        base::guarded("fuzzer", [&] {
            OfflineReader reader;
            while (input.remaining_bytes() > 0) {
                const QByteArray chunk = nextChunk(input);
                reader.process(chunk, 0, static_cast<quint32>(chunk.size()));
            }
        });
    }
    client().update();
    return 0;
}
