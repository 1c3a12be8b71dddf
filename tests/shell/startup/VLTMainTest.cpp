/*
 * Checks how `VLTMain` turns scene properties and configuration into a network client, and how
 * both end with the scene. Loading a scene with a driver creates the client, and loading an empty
 * one destroys it together with its event registrations. Client, event bus and debug level are
 * shared by the whole process, so most tests finish with an empty scene to leave nothing to the
 * next.
 */
#include "shell/startup/VLTMain.h"

#include "engine/Engine.h"
#include "engine/Stage.h"
#include "net/events/Event.h"
#include "shell/rw/SmallScene.h"

using namespace Veltor;

namespace {

using NetworkDriver = test::SmallScene;

TEST_F(NetworkDriver, BuildsTheClientFromSceneAndConfigurationAndEndsIt) {
    sandbox.configure([](platform::Config& config) {
        // Half of this becomes the heartbeat tick, rounded down: 61 / 2 gives 30. The
        // configuration has to be set before `load()`, since the client is built from it there.
        config.server.heartbeatSeconds = 61;
        config.server.filter = platform::Config::Filter::Blowfish;
        config.server.transport = platform::Config::Transport::Tcp;
        config.server.entitydefDigest = "AGREED";
    });
    load("VLTMain { ip: 'login.example'; port: 7; scene_TCP_RECV_BUFFER_MAX: 4096; scene_UDP_SEND_BUFFER_MAX: 64; "
         "scene_UDP_RECV_BUFFER_MAX: 32 }");

    // The arguments are compared as a whole, so the fields left out here must have their defaults.
    // Choosing Tcp as the transport shows up as `forceDisableUDP`.
    const VeltorArgs expected{.ip = "login.example",
                              .port = 7,
                              .networkEncryptType = VeltorArgs::ENCRYPT_TYPE_BLOWFISH,
                              .forceDisableUDP = true,
                              .serverHeartbeatTick = 30,
                              .TCP_RECV_BUFFER_MAX = 4096,
                              .UDP_SEND_BUFFER_MAX = 64,
                              .UDP_RECV_BUFFER_MAX = 32,
                              .threadUpdateHZ = 20,
                              .serverEntitydefMD5 = "AGREED"};
    EXPECT_TRUE(VeltorApp::getSingleton()->getInitArgs() == expected);

    load("");
    EXPECT_THROW(VeltorApp::getSingleton(), base::Error);
    EXPECT_FALSE(Event::hasRegisterOut("onVersionNotMatch"));
}

TEST_F(NetworkDriver, TakesItsEnumeratedSettingsByNameOrByNumber) {
    struct Case {
        QByteArray scene;
        DEBUGLEVEL debugLevel;
        VeltorArgs::CLIENT_TYPE clientType;
        VeltorArgs::NETWORK_ENCRYPT_TYPE encryptType;
    };
    // The rows change the values from one load to the next, so a setting left over from the
    // previous client would be noticed.
    for (const auto& [scene, debugLevel, clientType, encryptType] :
         {Case{"debugLevel: 'WARNING'; clientType: 'CLIENT_TYPE_BOTS'; networkEncryptType: 'ENCRYPT_TYPE_BLOWFISH'",
               DEBUGLEVEL::WARNING, VeltorArgs::CLIENT_TYPE_BOTS, VeltorArgs::ENCRYPT_TYPE_BLOWFISH},
          Case{"debugLevel: 3; clientType: 2; networkEncryptType: 1", DEBUGLEVEL::ERROR, VeltorArgs::CLIENT_TYPE_WIN,
               VeltorArgs::ENCRYPT_TYPE_BLOWFISH},
          Case{"debugLevel: 0; clientType: 1; networkEncryptType: 0", DEBUGLEVEL::DEBUG, VeltorArgs::CLIENT_TYPE_MOBILE,
               VeltorArgs::ENCRYPT_TYPE_NONE}}) {
        load("VLTMain { " + scene + " }");
        EXPECT_EQ(Dbg::debugLevel, debugLevel) << scene.constData();
        EXPECT_EQ(VeltorApp::getSingleton()->getInitArgs().clientType, clientType) << scene.constData();
        EXPECT_EQ(VeltorApp::getSingleton()->getInitArgs().networkEncryptType, encryptType) << scene.constData();
    }
    // A wrong value is reported with its property, and the client is still built, with
    // CLIENT_TYPE_MINI as its type. 0.5 must be refused and not rounded to a valid number.
    for (const auto& [wrong, error] :
         {std::pair{"clientType: 'CLIENT_TYPE_NONE'", "clientType takes no value \"CLIENT_TYPE_NONE\""},
          {"clientType: 8", "clientType takes no value \"8\""},
          {"networkEncryptType: 0.5", "networkEncryptType takes no value \"0.5\""}}) {
        test::expectError(error);
        load(QByteArray("VLTMain { ") + wrong + " }");
        EXPECT_EQ(VeltorApp::getSingleton()->getInitArgs().clientType, VeltorArgs::CLIENT_TYPE_MINI) << wrong;
    }
    load("");
    // The debug level is a static that outlives the scene, so it has to be put back by hand.
    Dbg::debugLevel = DEBUGLEVEL::DEBUG;
}

TEST_F(NetworkDriver, KeepsTheThreadModeItBuiltTheClientWith) {
    load("VLTMain {}");
    bool hasRun = false;
    QObject worker;
    Event::registerIn("work", base::Callable{[&](const QVariantList&) {
                                                 hasRun = true;
                                                 return QVariant();
                                             },
                                             &worker});
    engine::find<VLTMain>()->isMultiThreads = true; // the client made at the start has no thread of its own
    Event::fireIn("work");
    // One second makes four frames of 250 ms. The event has to be handled by these frames, even
    // though the flag now claims a thread.
    play(1);
    EXPECT_TRUE(hasRun);
    // The registered function refers to `hasRun` and `worker`, so the client is ended while both
    // still exist.
    load("");
}

TEST_F(NetworkDriver, GoesOnWhenTheLoginSceneIsLoadedAgain) {
    load("SceneObject { name: 'clientapp'; VLTMain {} }");
    const VeltorApp* const client = VeltorApp::app;
    engine::stage().loadScene(0); // its second driver gives way
    EXPECT_EQ(VeltorApp::app, client);
    EXPECT_TRUE(Event::hasRegisterOut("onVersionNotMatch"));
    // The driver that gives way must not run the shutdown, or it would clear the events that the
    // surviving client still needs.
    EXPECT_FALSE(test::wasLogged("clientapp::OnDestroy()"));
    load("");
}

TEST_F(NetworkDriver, EndsTheBusAlsoWhenItMadeNoClient) {
    QObject listener;
    // `deleteLater` serves only as a slot that a plain QObject has. The event is not fired here,
    // since the listener lives on the stack.
    Event::registerOut("onDisconnected", &listener, "deleteLater");
    load("VLTMain { enabled: false }"); // never started
    // Destroying a driver that never started must still clear the registrations on the bus, even
    // though there is no client to end.
    load("");
    EXPECT_FALSE(Event::hasRegisterOut("onDisconnected"));
    EXPECT_TRUE(test::wasLogged("clientapp::OnDestroy(): begin"));
    EXPECT_TRUE(test::wasLogged("clientapp::OnDestroy(): end"));
}

} // namespace
