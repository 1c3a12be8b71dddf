// CORVENNA_RELOGINS chooses the number of re-logins.

#include "platform/Credentials.h"
#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "sturdiness/Complaints.h"
#include "sturdiness/Environment.h"
#include "sturdiness/Resources.h"
#include "support/Network.h"
#include "support/screens/ScreenTest.h"

#include <QThread>

namespace test {
namespace {

using namespace std::chrono_literals;
using standin::Transport;

constexpr int usualRelogins = isSanitized ? 100 : 1000;

// Logs the same player in again and again, once per transport, and compares what the process holds
// before and after.
class Relogins : public GameTest, public testing::WithParamInterface<Transport> {
protected:
    // The initialisers take the measurements, so creating a Level is what reads the current
    // figures.
    struct Level {
        qint64 heapBytes = resources::heapBytes();
        int threads = resources::threads();
        int descriptors = resources::descriptors();
    };

    void SetUp() override {
        // With few generals and items, so that the time goes into connecting.
        host.edit([](standin::Player& player) {
            for (auto* stacks : {&player.bagitems, &player.zbitems})
                stacks->resize(5);
            player.bds.resize(5);
        });
        // Port, account and password are all set before the game is created further down.
        device.configure([this](platform::Config& config) { config.server.port = host.loginPort(); });
        platform::settings::setText(HX::keys::account, standin::account::veteran);
        platform::credentials::write(HX::keys::password, host.settings().password);
        m_game.emplace();
        logIn(host);
        engine::stage().loadScene(shell::Game::MainScene);
        pass(1);
    }

    // Over TCP, dropped connections and deliberate re-logins take turns: 50 rounds make 25 of
    // each. Over KCP all are deliberate.
    Level levelAfter(int relogins) {
        for (int count = 0; count < relogins; ++count) {
            const auto former = HX::account();
            // Over KCP only a heartbeat would notice the drop.
            if (GetParam() == Transport::Tcp && count % 2 == 0)
                host.drop();
            else
                HX::logInAgain();
            pass(1);
            if (former || !HX::account())
                throw base::Error("the player has not been replaced");
        }
        pass(20); // for toasts and closing connections
        // Unreachable script objects would otherwise be counted as growth.
        engine::stage().qmlEngine().collectGarbage();
        return {};
    }

    standin::Server host{{.offersUdp = GetParam() == Transport::Kcp, .keepsRecords = false}};

private:
    // Each round settles the network, moves the clock and draws one frame, so pass(20) covers 6.66
    // seconds of game time.
    void pass(int thirdsOfASecond) {
        for (int third = 0; third < thirdsOfASecond; ++third) {
            test::settle(host);
            clock.advance(333ms);
            engine::stage().frame();
            QCoreApplication::processEvents();
            // No event loop is running, and processEvents() alone would leave objects given to
            // deleteLater() alive. They would then look like a leak.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        test::settle(host);
    }

    // Declared after `host`, so it is destroyed first, while its server still exists.
    std::optional<shell::Game> m_game;
};

TEST_P(Relogins, LeaveMemoryThreadsAndDescriptorsLevel) {
    const Complaints complaints({});
    const int relogins = numberFromEnvironment("CORVENNA_RELOGINS", usualRelogins);
    const Level before = levelAfter(50); // pools and caches fill first
    const Level after = levelAfter(relogins);

    // The allowance is for the whole run, not for each re-login. With 1000 re-logins a steady loss
    // of 263 bytes each is already too much; with 100 it takes 2622.
    constexpr int noise = 256 * 1024;
    EXPECT_LE(after.heapBytes - before.heapBytes, noise);
    EXPECT_LE(after.threads, before.threads + QThread::idealThreadCount()); // those of Qt's pool come and go
    // There is no allowance here: a single descriptor left open fails the test.
    EXPECT_LE(after.descriptors, before.descriptors);
    std::cout << relogins << " re-logins: " << after.heapBytes - before.heapBytes << " bytes more; threads "
              << before.threads << " to " << after.threads << "; descriptors " << before.descriptors << " to "
              << after.descriptors << ".\n";
}

// The generator turns the transport into the end of the test's name, which allows a filter to pick
// one of them.
INSTANTIATE_TEST_SUITE_P(Over, Relogins, testing::Values(Transport::Tcp, Transport::Kcp),
                         [](const auto& test) { return test.param == Transport::Tcp ? "Tcp" : "Kcp"; });

} // namespace
} // namespace test
