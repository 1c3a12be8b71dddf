/*
 * Runs the life of the client application: creation, the regular processing pass, reset and
 * destruction. Creation registers the one instance, then sets up the entity definitions, the
 * message table, a fresh TCP interface and the in-events. After that, update drives process,
 * unless a thread does, and delivers the out-events. A reset ends the session but keeps the
 * application usable, while destroy also drops the tables and gives up the singleton.
 */
#include "net/app/VeltorApp.h"

#include "base/Clock.h"
#include "base/Patch.h"
#include "base/Text.h"
#include "defs/EntityDef.h"
#include "defs/ServerErrorDescrs.h"
#include "net/Dbg.h"
#include "net/app/VeltorAppThread.h"
#include "net/entity/Entity.h"
#include "net/events/Event.h"
#include "net/events/EventTypes.h"
#include "net/messages/Messages.h"
#include "net/transport/NetworkInterfaceTCP.h"

namespace Veltor {

SCRIPT_CLASS(VeltorApp)

std::unique_ptr<VeltorApp> VeltorApp::create(const VeltorArgs& args) {
    auto created = args.isMultiThreads ? std::make_unique<VeltorAppThread>(args) : std::make_unique<VeltorApp>(args);
    created->initialize(args);
    return created;
}

VeltorApp::VeltorApp(const VeltorArgs& args)
    : _args(args), _lastTickTime(base::clock::steady()), _lastTickCBTime(_lastTickTime), password(args.defaultPassword),
      serverProtocolMD5(args.serverProtocolMD5), serverEntitydefMD5(args.serverEntitydefMD5),
      _lastUpdateToServerTime(_lastTickTime) {
    // Throwing here leaves app pointing at the first instance, since the destructor does not run
    // for an object whose constructor failed.
    if (app)
        throw base::Error("Only one instance of VeltorApp!");
    _serverErrs = std::make_unique<ServerErrorDescrs>();
    app = this;
    // With a processing thread, out-events wait for update, which delivers them on the main
    // thread.
    Event::outEventsImmediately = !args.isMultiThreads;
}

VeltorApp::~VeltorApp() {
    if (app != this)
        return;
    // An exception that left a destructor would end the program, hence the guard around the
    // clean-up.
    base::guarded("VeltorApp::destroy", [this] { VeltorApp::destroy(); });
    app = nullptr; // also when that failed, or a patch ran in its place
}

VeltorApp* VeltorApp::getSingleton() {
    PATCHABLE_STATIC_R(VeltorApp*);
    if (!app)
        throw base::Error("Please create VeltorApp!");
    return app;
}

bool VeltorApp::initialize(const VeltorArgs& args) {
    PATCHABLE_R(bool, args);
    _args = args;
    _updatePlayerToServerPeroid = static_cast<float>(args.syncPlayerMS);
    EntityDef::init();
    initNetwork();
    installEvents();
    return true;
}

void VeltorApp::initNetwork() {
    PATCHABLE();
    _filter = nullptr;
    Messages::init();
    replaceInterface(std::make_shared<NetworkInterfaceTCP>());
}

void VeltorApp::installEvents() {
    PATCHABLE();
    // The same string is passed as the event and as the handler's name, so a slot listed here
    // cannot be renamed on its own.
    for (const char* name :
         {EventInTypes::createAccount, EventInTypes::login, EventInTypes::logout, EventInTypes::reloginBaseapp,
          EventInTypes::resetPassword, EventInTypes::bindAccountEmail, EventInTypes::newPassword, "_closeNetwork"})
        Event::registerIn(name, this, name);
}

void VeltorApp::update() {
    if (!_args.isMultiThreads)
        process();
    Event::processOutEvents();
}

void VeltorApp::process() {
    PATCHABLE();
    // Messages that have arrived are handled before the game's queued requests, so those requests
    // meet the newest state. The heartbeat comes last.
    networkInterface()->process();
    Event::processInEvents();
    sendTick();
}

// Clears what belongs to one session. The user name, password and base server address stay, and so
// do the message table, entity definitions and error texts, which resetMessages clears.
void VeltorApp::reset() {
    PATCHABLE();
    ++m_resetCount;
    Event::clearFiredEvents();
    clearEntities(true);

    currserver.clear();
    currstate.clear();
    _serverdatas.clear();
    serverVersion.clear();
    serverScriptVersion.clear();

    entity_uuid = 0;
    entity_id = 0;
    entity_type.clear();
    _entityIDAliasIDList.clear();
    _bufferedCreateEntityMessages.clear();

    // The three clocks restart together, so no interval is measured from the previous connection.
    _lastTickTime = _lastTickCBTime = _lastUpdateToServerTime = base::clock::steady();

    spaceID = 0;
    spaceResPath.clear();
    isLoadedGeometry = false;

    _filter = nullptr;
    replaceInterface(std::make_shared<NetworkInterfaceTCP>());
    _spacedatas.clear();
}

void VeltorApp::resetMessages() {
    PATCHABLE();
    _serverErrs->Clear();
    Messages::clear();
    EntityDef::reset();
    Entity::clear();
    Dbg::DEBUG_MSG("Veltor::resetMessages()");
}

void VeltorApp::destroy() {
    PATCHABLE();
    if (app != this)
        return;
    Dbg::WARNING_MSG("Veltor::destroy()");
    // This must be read before the reset, which empties currserver. On the login server, or before
    // any connect, there is no logout to send.
    if (currserver == baseServer) {
        logout();
        _networkInterface->flush(); // the reset below closes the socket: let the logout reach the server first
    }
    reset();
    Event::deregisterIn(this);
    resetMessages();
    // Cleared last, so that getSingleton still answers during the steps above. A second destroy
    // then stops at the check at the top.
    app = nullptr;
}

// Works on the interface it is given, which may no longer be the current one: a reset can replace
// that while this event is still queued.
void VeltorApp::_closeNetwork(const std::shared_ptr<NetworkInterfaceBase>& networkInterface) {
    PATCHABLE(networkInterface);
    // A server's last words (a refusal, a kick, the login answer) may have arrived since the last pass.
    networkInterface->process();
    networkInterface->close();
}

const VeltorArgs& VeltorApp::getInitArgs() const {
    PATCHABLE_R(const VeltorArgs&);
    return _args;
}

std::shared_ptr<NetworkInterfaceBase> VeltorApp::networkInterface() const {
    return _networkInterface;
}

QByteArray VeltorApp::serverdatas() const {
    PATCHABLE_R(QByteArray);
    return _serverdatas;
}

QString VeltorApp::serverErr(quint16 id) const {
    PATCHABLE_R(QString, id);
    return _serverErrs->serverErrStr(id);
}

QString VeltorApp::describeError(quint16 code) const {
    return base::format("{0}({1})", code, serverErr(code));
}

void VeltorApp::replaceInterface(std::shared_ptr<NetworkInterfaceBase> next) {
    // There is no interface yet when initNetwork first comes here.
    if (_networkInterface)
        _networkInterface->reset();
    _networkInterface = std::move(next);
}

} // namespace Veltor

#include "moc_VeltorApp.cpp"
