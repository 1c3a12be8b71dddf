#pragma once

#include "base/Clock.h"
#include "defs/Account.h"
#include "net/app/VeltorApp.h"
#include "net/events/Event.h"
#include "support/LogGuard.h"
#include "support/Network.h"

#include <gmock/gmock.h>

namespace test {

/// A client application without screens and a stand-in, joined by real sockets, on a stepped clock.
class OnlineFixture : public testing::Test {
protected:
    ~OnlineFixture() override { Veltor::Event::clear(); }

    /// Replaces the client by one with these settings.
    void restart(const Veltor::VeltorArgs& args) {
        client.reset();
        client = Veltor::VeltorApp::create(args);
    }

    /// Throws when there is no player.
    Account& account() const { return *base::Ref(qobject_cast<Account*>(client->player())); }

    /// Moves the clock on, and settles.
    void pass(std::chrono::microseconds span) {
        clock.advance(span);
        settle(server);
    }

    /// Runs `reaction` at every delivery of that out-event.
    void on(const QString& eventname, const std::function<void(const QVariantList&)>& reaction) {
        const auto call = [reaction](const QVariantList& arguments) {
            reaction(arguments);
            return QVariant();
        };
        Veltor::Event::registerOut(eventname, {call, m_listeners.emplace_back(std::make_unique<QObject>()).get()});
    }

    /// Starts to record these out-events, each with its first argument if that is a number or a text: "onKicked 9".
    void listenTo(const QStringList& eventnames) {
        for (const QString& name : eventnames) {
            on(name, [this, name](const QVariantList& arguments) {
                m_heard.push_back((name + u' ' + arguments.value(0).toString()).trimmed().toStdString());
            });
        }
    }
    /// What was recorded since the last look.
    std::vector<std::string> heard() { return std::exchange(m_heard, {}); }

    base::clock::Manual clock;
    standin::Server server;
    std::unique_ptr<Veltor::VeltorApp> client = Veltor::VeltorApp::create(server.clientArgs());

private:
    std::vector<std::unique_ptr<QObject>> m_listeners;
    std::vector<std::string> m_heard;
};

} // namespace test
