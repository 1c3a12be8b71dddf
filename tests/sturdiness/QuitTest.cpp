/*
 * Quits the game at many stages, from the login scene to a relogin with a dialog open, and checks
 * that nothing is left behind. Each test hands quitAfter() a function that brings a Session to its
 * stage. The Session is then destroyed, and the stage, the app and the sockets it opened must be
 * gone. Waits have a deadline or go through the session, since several stages depend on the server
 * or on loading.
 */
#include "net/app/VeltorApp.h"
#include "shell/main/MainUIData.h"
#include "shell/startup/LoadManage.h"
#include "shell/startup/LoginControl.h"
#include "standin/transport/LoopbackSocket.h"
#include "sturdiness/Resources.h"
#include "support/screens/ScreenTest.h"
#include "support/servers/HttpsServer.h"
#include "support/servers/SigningKey.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <sys/socket.h>

namespace test {
namespace {

using namespace std::chrono_literals;

base::Ref<HX::LoadManage> loading() {
    return engine::find<HX::LoadManage>();
}

// Needs a started game, whose scene holds the login form. The click merely begins the login, and
// the caller decides how far to let it go.
void sendLogin(Session& session, const QString& account = standin::account::veteran) {
    const auto form = engine::find<HX::LoginControl>();
    form->account_input->setText(account);
    form->password_input->setText(session.server.settings().password);
    form->login_btn->click();
}

// Returns as soon as the loading operation exists, before the main scene is built.
void startLoading(Session& session) {
    session.startGame();
    sendLogin(session);
    session.waitUntil([] { return bool(loading()->op); });
}

/// Brings a game to some stage, quits it there, and expects it to have let go of everything.
void quitAfter(
    const std::function<void(Session&)>& reachStage, const std::function<void()>& afterwards = [] {}) {
    // Counted before the Session exists, so sockets that a test itself holds open are not blamed
    // on the game.
    const int sockets = resources::sockets();
    {
        // The end of this block destroys the Session, which is the quitting under test.
        Session session;
        reachStage(session);
    }
    EXPECT_FALSE(engine::Stage::exists());
    EXPECT_FALSE(Veltor::VeltorApp::app);
    afterwards();
    // Whatever is still to be delivered finds nobody, and must do no harm. Qt closes its sockets on a thread of its
    // own.
    const QDeadlineTimer deadline(20s);
    // Runs at least once even if the sockets are already gone, so that pending events are still
    // delivered to whoever is left.
    do {
        QCoreApplication::processEvents();
        // processEvents() does not carry out deferred deletions by itself, so they are sent
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (resources::sockets() > sockets && !deadline.hasExpired());
    EXPECT_LE(resources::sockets(), sockets);
}

TEST(Quitting, InTheLoginScene) {
    quitAfter([](Session& session) { session.startGame(); });
    quitAfter([](Session& session) {
        session.startGame();
        sendLogin(session, standin::account::newcomer);
        // The newcomer is stopped at the creation of a role, after the login has been answered.
        session.waitUntil([] { return HX::currentPanelName() == u"createRole"; });
    });
}

TEST(Quitting, DuringAConnectThatIsNeverAnswered) {
    // A listener whose queue is full ignores whoever else knocks.
    const auto door = standin::LoopbackSocket::listening(0);
    ::listen(door.descriptor(), 0);
    // This connection takes the place in the queue and must stay open for the whole test, or the
    // game's own connect could be accepted.
    QTcpSocket first;
    first.connectToHost("127.0.0.1", door.port());
    ASSERT_TRUE(first.waitForConnected());

    quitAfter([&](Session& session) {
        session.device.configure([&](platform::Config& config) { config.server.port = door.port(); });
        session.startGame();
        const int sockets = resources::sockets();
        sendLogin(session);
        // One more socket than after the start means that the connect has begun. A failed
        // assertion leaves just this lambda, so the quitting is still checked.
        for (const QDeadlineTimer deadline(20s); resources::sockets() == sockets;)
            ASSERT_FALSE(deadline.hasExpired());
    });
}

TEST(Quitting, AfterEachMessageOfTheLogin) {
    for (const char* message : {"Loginapp_hello", "Loginapp_login", "Baseapp_hello", "Baseapp_loginBaseapp"}) {
        quitAfter([&](Session& session) {
            session.startGame();
            sendLogin(session);
            // Updates the app alone, without whole frames, and stops once the server reports the
            // message, so that the quit falls right after that step.
            for (const QDeadlineTimer deadline(20s); !std::ranges::count(session.server.takeMessages(), message);) {
                ASSERT_FALSE(deadline.hasExpired()) << message;
                Veltor::VeltorApp::app->update();
            }
        });
    }
}

TEST(Quitting, DuringADownload) {
    allowError("HTTP status 404"); // the other files, which are not served
    for (const QString file : {"main.lua.txt", "announcement.txt"}) {
        const QString target = "/main/android_53/" + file;
        // Lives outside the Session so that the download is still unanswered when the game quits.
        // It is created after the sockets are counted, so it must be gone before they are
        // compared.
        std::optional<HttpsServer> patchServer;
        const auto startDownload = [&](Session& session) {
            // The hold is set before the game starts, or the file could be delivered before the
            // quit.
            patchServer.emplace().holdNext(target);
            Certificate::usual().trust();
            session.device.configure([&](platform::Config& config) {
                config.patch = {.enabled = true, .server = patchServer->url(), .publicKey = SigningKey().publicKey()};
            });
            session.startGame();
            session.waitUntil([&] { return patchServer->requests().contains(target); });
        };
        // The server must go too: Qt keeps idle connections for as long as the application lives.
        quitAfter(startDownload, [&] {
            patchServer->release();
            patchServer.reset();
        });
    }
}

TEST(Quitting, WhileTheMainSceneIsBuilt) {
    // Zero frames quits at the very start of the load, the others somewhat later. The hub must
    // still be absent, otherwise the stage has been missed.
    for (const int frames : {0, 1, 5}) {
        quitAfter([&](Session& session) {
            startLoading(session);
            session.frames(frames);
            ASSERT_FALSE(HX::hub());
        });
    }
}

TEST(Quitting, WhileTheBuiltSceneWaitsForTheBar) {
    quitAfter([](Session& session) {
        startLoading(session);
        // From this progress on the scene is built, but the load has not yet handed over to it.
        session.waitUntil([] { return loading()->op->progress() >= engine::SceneLoad::builtProgress; });
    });
}

TEST(Quitting, WithADialogOpenAndAReloginUnderWay) {
    quitAfter([](Session& session) {
        startLoading(session);
        session.waitUntil([] { return bool(HX::hub()); });
        session.tapMenu("武将");
        // Destroying the open dialog must not run its callback.
        HX::confirm("确定吗？", [] { FAIL() << "quitting is no answer"; });
        HX::toast("再会");
        // Started last, with no wait after it, so that the quit meets the relogin, the dialog and
        // the toast together.
        HX::logInAgain();
    });
}

} // namespace
} // namespace test
