#pragma once

#include "base/Clock.h"
#include "net/app/VeltorApp.h"
#include "net/entity/Entity.h"
#include "net/framing/MessageReaderTCP.h"
#include "support/LogGuard.h"

#include <gmock/gmock.h>

namespace test {

/// A client application with no server: the test plays the server's part in literal bytes, on a stepped clock.
class AppFixture : public testing::Test {
protected:
    static constexpr qint32 playerId = 7;

    AppFixture();
    ~AppFixture() override;

    /// Replaces the application by one with these settings, connected to the base server.
    void restart(const Veltor::VeltorArgs& args);
    /// Gives the application an interface that is connected and only records what is sent.
    void connect();

    /// Frames `body` as the message `id` and hands it to the reader.
    void push(quint16 id, const QByteArray& body);
    void push(quint16 id, const char* hexBody = "") { push(id, hex(hexBody)); }
    void createPlayer();
    void createPlayerInWorld();
    /// Brings another player's entity into the world.
    void createOther(quint8 id);
    Veltor::Entity& entity(qint32 id) const;

    /// Runs `reaction` at every delivery of that out-event.
    void on(const QString& eventname, std::function<void()> reaction);
    /// Starts to record these out-events.
    void listenTo(const QStringList& eventnames);
    /// What was recorded since the last look: "onControlled(#7, true) onDisconnected()". Bytes are in hexadecimal.
    QString heard();
    /// The bytes sent since the last look.
    QByteArray sent();

    static QByteArray hex(const char* digits) { return QByteArray::fromHex(digits); }
    /// The wire form of a STRING.
    static QByteArray string(const QString& text) { return text.toLatin1() + '\0'; }

    base::clock::Manual clock;
    std::unique_ptr<Veltor::VeltorApp> app;

private:
    void listen(const QString& eventname, std::function<void(const QVariantList&)> handler);

    std::vector<std::unique_ptr<QObject>> m_listeners;
    QStringList m_heard;
    QByteArray m_sent;
};

} // namespace test
