#include "shell/startup/VLTMain.h"

#include "net/events/Event.h"
#include "shell/rw/SmallScene.h"

using namespace Veltor;

namespace {

using NetworkDriver = test::SmallScene;

TEST_F(NetworkDriver, BuildsTheClientFromSceneAndConfigurationAndEndsIt) {
    sandbox.configure([](platform::Config& config) {
        config.server.heartbeatSeconds = 61;
        config.server.filter = platform::Config::Filter::Blowfish;
        config.server.transport = platform::Config::Transport::Tcp;
        config.server.entitydefDigest = "AGREED";
    });
    load("VLTMain { ip: 'login.example'; port: 7; scene_TCP_RECV_BUFFER_MAX: 4096 }");

    const VeltorArgs expected{.ip = "login.example",
                              .port = 7,
                              .networkEncryptType = VeltorArgs::ENCRYPT_TYPE_BLOWFISH,
                              .forceDisableUDP = true,
                              .serverHeartbeatTick = 30,
                              .TCP_RECV_BUFFER_MAX = 4096,
                              .UDP_SEND_BUFFER_MAX = 1472,
                              .UDP_RECV_BUFFER_MAX = 1472,
                              .threadUpdateHZ = 20,
                              .serverEntitydefMD5 = "AGREED"};
    EXPECT_TRUE(VeltorApp::getSingleton()->getInitArgs() == expected);

    load("");
    EXPECT_THROW(VeltorApp::getSingleton(), base::Error);
    EXPECT_FALSE(Event::hasRegisterOut("onVersionNotMatch"));
}

} // namespace
