/*
 * Runs the network client across scene changes: the constructor copies the configuration into the
 * component's fields, start() builds the client from them, and each fixed update drives it. The
 * object is kept when scenes change, so a reloaded login scene brings a second driver. That one
 * gives way in start(), before it has created a client, and onDestroy() tells the two apart by
 * that.
 */
#include "shell/startup/VLTMain.h"

#include "base/Log.h"
#include "engine/Stage.h"
#include "net/events/Event.h"
#include "platform/Config.h"

namespace {

/// The values agreed with the server. One that is not configured keeps its placeholder.
void takeAgreedValues(Veltor::VeltorArgs& args, const platform::Config::Server& server) {
    // Each pair joins a field of args with its configured text, so the write through the pointer
    // lands in the caller's args.
    for (const auto& [field, value] : {std::pair{&args.serverProtocolMD5, server.protocolDigest},
                                       {&args.serverEntitydefMD5, server.entitydefDigest},
                                       {&args.UDP_HELLO, server.udpHello},
                                       {&args.UDP_HELLO_ACK, server.udpHelloAck},
                                       {&args.defaultPassword, server.defaultPassword}}) {
        if (!value.isEmpty())
            *field = value;
    }
}

} // namespace

// These are starting values: initVeltor() reads the fields only in start(), so what is set on them
// in between reaches the client.
VLTMain::VLTMain() {
    using platform::Config;
    const Config::Server& server = platform::config().server;
    debugLevel = static_cast<Veltor::DEBUGLEVEL>(server.logLevel);
    ip = server.host;
    port = server.port;
    // Any filter other than Blowfish means no encryption.
    networkEncryptType = server.filter == Config::Filter::Blowfish ? Veltor::VeltorArgs::ENCRYPT_TYPE_BLOWFISH
                                                                   : Veltor::VeltorArgs::ENCRYPT_TYPE_NONE;
    serverHeartbeatTick = server.heartbeatSeconds;
    forceDisableUDP = server.transport == Config::Transport::Tcp;
}

void VLTMain::awake() {
    PATCHABLE();
    engine::stage().keep(object());
}

void VLTMain::start() {
    PATCHABLE();
    // Decided before anything is registered or created, so the second driver leaves the event bus
    // and the running client untouched.
    if (engine::find<VLTMain>().get() != this)
        return object().destroy(); // the login scene has been loaded again, and the first driver goes on
    base::log::info("clientapp::start()");
    installEvents();
    initVeltor();
}

void VLTMain::installEvents() {
    PATCHABLE();
    Veltor::Event::registerOut("onVersionNotMatch", this, "onVersionNotMatch");
    Veltor::Event::registerOut("onScriptVersionNotMatch", this, "onScriptVersionNotMatch");
}

void VLTMain::initVeltor() {
    PATCHABLE();
    Veltor::Dbg::debugLevel = debugLevel;
    Veltor::VeltorArgs args;
    args.ip = ip;
    args.port = port;
    args.clientType = clientType;
    args.networkEncryptType = networkEncryptType;
    args.syncPlayerMS = syncPlayerMS;
    args.threadUpdateHZ = threadUpdateHZ;
    // Half the configured period: 60 seconds give 30.
    args.serverHeartbeatTick = serverHeartbeatTick / 2;
    args.TCP_SEND_BUFFER_MAX = TCP_SEND_BUFFER_MAX;
    args.TCP_RECV_BUFFER_MAX = TCP_RECV_BUFFER_MAX;
    args.UDP_SEND_BUFFER_MAX = UDP_SEND_BUFFER_MAX;
    args.UDP_RECV_BUFFER_MAX = UDP_RECV_BUFFER_MAX;
    args.useAliasEntityID = useAliasEntityID;
    args.isOnInitCallPropertysSetMethods = isOnInitCallPropertysSetMethods;
    args.forceDisableUDP = forceDisableUDP;
    args.isMultiThreads = isMultiThreads;
    takeAgreedValues(args, platform::config().server);
    gameapp = Veltor::VeltorApp::create(args);
}

void VLTMain::fixedUpdate() {
    PATCHABLE();
    VLTUpdate();
}

void VLTMain::VLTUpdate() {
    PATCHABLE();
    if (gameapp)
        gameapp->update();
}

// Empty here for a patch to fill; LoginControl has its own handler for this event, which tells the
// player.
void VLTMain::onVersionNotMatch(const QString& verInfo, const QString& serVerInfo) {
    PATCHABLE(verInfo, serVerInfo);
}

void VLTMain::onScriptVersionNotMatch(const QString& verInfo, const QString& serVerInfo) {
    PATCHABLE(verInfo, serVerInfo);
}

void VLTMain::onDestroy() {
    PATCHABLE();
    // With no client anywhere, as when start() never ran, this does not return and the bus is
    // still cleared.
    if (!gameapp && Veltor::VeltorApp::app)
        return; // a second driver, which gave way at its start: the client and the bus are the first one's
    base::log::info("clientapp::OnDestroy(): begin");
    if (gameapp)
        gameapp->destroy();
    Veltor::Event::clear();
    base::log::info("clientapp::OnDestroy(): end");
}

#include "moc_VLTMain.cpp"
