#pragma once

#include "base/Patch.h"
#include "defs/Account.h"
#include "net/app/VeltorApp.h"
#include "net/transport/NetworkInterfaceBase.h"
#include "support/LogGuard.h"

#include <gmock/gmock.h>

namespace test {

inline QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

/// The little-endian bytes of `first`, `first + 1`, ... `last`, all below 256.
inline QByteArray int32Run(int first, int last) {
    QByteArray bytes;
    for (int value = first; value <= last; ++value)
        bytes += static_cast<char>(value) + hex("000000");
    return bytes;
}

/// A connection that keeps what it is given.
class RecordingInterface : public Veltor::NetworkInterfaceBase {
public:
    bool valid() const override { return isOpen; }
    void flush() override {}
    bool send(Veltor::MemoryStream& stream) override {
        sent += stream.unread();
        return true;
    }

    QByteArray sent;
    bool isOpen = true;

private:
    std::shared_ptr<Veltor::Socket> createSocket(base::AddressFamily) override { return {}; }
    std::shared_ptr<Veltor::PacketReceiverBase> createPacketReceiver() override { return {}; }
    std::shared_ptr<Veltor::PacketSenderBase> createPacketSender() override { return {}; }
    void onAsyncConnect(ConnectState&) const override {}
};

/// An initialised player, entity 1001, whose pushes come from the test and whose requests and events are recorded.
class PlayerFixture : public testing::Test {
protected:
    PlayerFixture() {
        app->currserver = Veltor::VeltorApp::baseServer;
        app->_networkInterface = connection;
        app->entity_id = player.id = 1001;
        player.className = "Account";
        player.onGetBase();
        player.inited = true;
        // In place of the bus, so that an event of any name is seen.
        base::patch::install("Veltor::Event::fireOut", [this](const QVariantList& call) {
            events.append(call.at(0).toString());
            eventArguments = call.at(1).toList();
            return QVariant();
        });
    }
    ~PlayerFixture() override {
        base::patch::removeAll();
        Account::notices = nullptr;
    }

    void update(const QByteArray& bytes) {
        Veltor::MemoryStream stream(bytes);
        player.onUpdatePropertys(stream);
    }
    void call(const QByteArray& bytes) {
        Veltor::MemoryStream stream(bytes);
        player.onRemoteMethodCall(stream);
    }
    QByteArray takeSent() { return std::exchange(connection->sent, {}); }
    QStringList takeEvents() { return std::exchange(events, {}); }

    const std::unique_ptr<Veltor::VeltorApp> app = Veltor::VeltorApp::create({});
    const std::shared_ptr<RecordingInterface> connection = std::make_shared<RecordingInterface>();
    Account player;
    QStringList events;
    /// Those of the last event.
    QVariantList eventArguments;
};

} // namespace test
