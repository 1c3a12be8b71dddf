#include "net/app/VeltorApp.h"

#include "base/Clock.h"
#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/app/SendMessage.h"
#include "net/events/Event.h"
#include "net/events/EventTypes.h"
#include "net/filter/BlowfishFilter.h"
#include "net/transport/NetworkInterfaceKCP.h"
#include "net/transport/NetworkInterfaceTCP.h"

namespace Veltor {

using base::format;
using namespace std::chrono_literals;

namespace {

/// The version that a server gives while it does not know its own yet; its digest means nothing then.
constexpr char unknownVersion[] = "Getting";

void logConnect(const char* operation, const QString& ip, int port, bool success) {
    if (success)
        Dbg::DEBUG_MSG(format("Veltor::{0}(): connect {1}:{2} success!", operation, ip, port));
    else
        Dbg::ERROR_MSG(format("Veltor::{0}(): connect {1}:{2} error!", operation, ip, port));
}

std::chrono::seconds wholeSeconds(std::chrono::microseconds span) {
    return duration_cast<std::chrono::seconds>(span);
}

} // namespace

// Connecting.

void VeltorApp::connectTo(const QString& ip, int port, ConnectHandler handler) {
    networkInterface()->connectTo(ip, port, std::bind_front(handler, this), {});
}

void VeltorApp::connectToLoginServer(ConnectHandler handler) {
    reset();
    connectTo(_args.ip, _args.port, handler);
}

void VeltorApp::connectToBaseServer(ConnectHandler handler) {
    if (!_args.forceDisableUDP && baseappUdpPort != 0) {
        replaceInterface(std::make_shared<NetworkInterfaceKCP>());
        connectTo(baseappIP, baseappUdpPort, handler);
    } else {
        replaceInterface(std::make_shared<NetworkInterfaceTCP>());
        connectTo(baseappIP, baseappTcpPort, handler);
    }
}

bool VeltorApp::noteConnect(const char* operation, const QString& ip, int port, bool success) {
    _lastTickCBTime = base::clock::steady();
    logConnect(operation, ip, port, success);
    return success;
}

// The hello, which both servers get.

void VeltorApp::hello() {
    PATCHABLE();
    _filter = nullptr;
    if (_args.networkEncryptType == ENCRYPT_TYPE_BLOWFISH) {
        _filter = std::make_shared<BlowfishFilter>();
        _encryptedKey = _filter->key();
        _networkInterface->setFilter(nullptr);
    }
    sendMessage(*_networkInterface, currserver == loginServer ? "Loginapp_hello" : "Baseapp_hello", clientVersion,
                clientScriptVersion, _encryptedKey);
}

void VeltorApp::Client_onHelloCB(MemoryStream& stream) {
    PATCHABLE(stream);
    const QString version = stream.readString();
    const QString scriptVersion = stream.readString();
    stream.readString(); // the protocol digest, which is not checked
    const QString entitydefDigest = stream.readString();
    const qint32 componentType = stream.readInt32();

    serverScriptVersion = scriptVersion;
    Dbg::DEBUG_MSG(format("Veltor::Client_onHelloCB: verInfo({0}), scriptVersion({1}), srvProtocolMD5({2}), "
                          "srvEntitydefMD5({3}), + ctype({4})!",
                          version, scriptVersion, serverProtocolMD5, serverEntitydefMD5, componentType));
    if (version != unknownVersion) {
        serverVersion = version;
        if (entitydefDigest != serverEntitydefMD5) {
            Dbg::ERROR_MSG(format("Client_onHelloCB: digest not match! serverEntitydefMD5={0}(server: {1})",
                                  serverEntitydefMD5, entitydefDigest));
            Event::fireAll(EventOutTypes::onVersionNotMatch, clientVersion, serverVersion);
            return;
        }
    }

    // A repeated answer finds none pending, and must not strip the installed filter off the password that follows.
    if (_filter)
        _networkInterface->setFilter(std::exchange(_filter, nullptr));
    onServerDigest();
    if (currserver == baseServer)
        onLogin_baseapp();
    else
        onLogin_loginapp();
}

void VeltorApp::onServerDigest() {
    PATCHABLE();
}

void VeltorApp::Client_onVersionNotMatch(MemoryStream& stream) {
    PATCHABLE(stream);
    serverVersion = stream.readString();
    Dbg::ERROR_MSG(format("Client_onVersionNotMatch: verInfo={0}(server: {1})", clientVersion, serverVersion));
    Event::fireAll(EventOutTypes::onVersionNotMatch, clientVersion, serverVersion);
}

void VeltorApp::Client_onScriptVersionNotMatch(MemoryStream& stream) {
    PATCHABLE(stream);
    serverScriptVersion = stream.readString();
    Dbg::ERROR_MSG(
        format("Client_onScriptVersionNotMatch: verInfo={0}(server: {1})", clientScriptVersion, serverScriptVersion));
    Event::fireAll(EventOutTypes::onScriptVersionNotMatch, clientScriptVersion, serverScriptVersion);
}

// The login server.

void VeltorApp::login(const QString& username, const QString& password, const QByteArray& datas) {
    PATCHABLE(username, password, datas);
    this->username = username;
    this->password = password;
    _clientdatas = datas;
    login_loginapp(true);
}

void VeltorApp::login_loginapp(bool noconnect) {
    PATCHABLE(noconnect);
    if (noconnect) {
        connectToLoginServer(&VeltorApp::onConnectTo_loginapp_callback);
        return;
    }
    Dbg::DEBUG_MSG("Veltor::login_loginapp(): send login! username=" + username);
    sendMessage(*_networkInterface, "Loginapp_login", static_cast<qint8>(_args.clientType), _clientdatas, username,
                password);
}

void VeltorApp::onConnectTo_loginapp_callback(const QString& ip, int port, bool success, const QVariant& userData) {
    PATCHABLE(ip, port, success, userData);
    if (!noteConnect("login_loginapp", ip, port, success))
        return;
    currserver = loginServer;
    currstate = "login";
    hello();
}

void VeltorApp::onLogin_loginapp() {
    PATCHABLE();
    _lastTickCBTime = base::clock::steady();
    login_loginapp(false);
}

void VeltorApp::Client_onLoginFailed(MemoryStream& stream) {
    PATCHABLE(stream);
    const quint16 failedcode = stream.readUint16();
    _serverdatas = stream.readBlob();
    Dbg::ERROR_MSG(format("Veltor::Client_onLoginFailed: failedcode({0}:{1}), datas({2})!", failedcode,
                          serverErr(failedcode), _serverdatas.size()));
    Event::fireAll(EventOutTypes::onLoginFailed, failedcode, _serverdatas);
}

void VeltorApp::Client_onLoginSuccessfully(MemoryStream& stream) {
    PATCHABLE(stream);
    // Read whole before anything is stored: a cut-off answer changes nothing.
    std::tie(username, baseappIP, baseappTcpPort, baseappUdpPort, _serverdatas) = std::tuple{
        stream.readString(), stream.readString(), stream.readUint16(), stream.readUint16(), stream.readBlob()};
    Dbg::DEBUG_MSG(format("Veltor::Client_onLoginSuccessfully: accountName({0}), addr({1}:{2}|{3}), datas({4})!",
                          username, baseappIP, baseappTcpPort, baseappUdpPort, _serverdatas.size()));
    login_baseapp(true);
}

// The base server.

void VeltorApp::login_baseapp(bool noconnect) {
    PATCHABLE(noconnect);
    if (!noconnect) {
        sendMessage(*_networkInterface, "Baseapp_loginBaseapp", username, password);
        return;
    }
    const int resetsBefore = m_resetCount;
    Event::fireOut(EventOutTypes::onLoginBaseapp);
    if (m_resetCount == resetsBefore)
        connectToBaseServer(&VeltorApp::onConnectTo_baseapp_callback);
}

void VeltorApp::onConnectTo_baseapp_callback(const QString& ip, int port, bool success, const QVariant& userData) {
    PATCHABLE(ip, port, success, userData);
    if (!noteConnect("login_baseapp", ip, port, success))
        return;
    currserver = baseServer;
    currstate.clear();
    hello();
}

void VeltorApp::onLogin_baseapp() {
    PATCHABLE();
    _lastTickCBTime = base::clock::steady();
    login_baseapp(false);
}

void VeltorApp::Client_onLoginBaseappFailed(quint16 failedcode) {
    PATCHABLE(failedcode);
    Dbg::ERROR_MSG(format("Veltor::Client_onLoginBaseappFailed: failedcode={0}!", describeError(failedcode)));
    Event::fireAll(EventOutTypes::onLoginBaseappFailed, failedcode);
}

void VeltorApp::Client_onKicked(quint16 failedcode) {
    PATCHABLE(failedcode);
    Dbg::DEBUG_MSG("Client_onKicked: failedcode=" + describeError(failedcode));
    Event::fireAll(EventOutTypes::onKicked, failedcode);
}

void VeltorApp::logout() {
    PATCHABLE();
    sendMessage(*_networkInterface, "Baseapp_logoutBaseapp", entity_uuid, entity_id);
}

// Logging in again on the base server, as the same player.

void VeltorApp::reloginBaseapp() {
    PATCHABLE();
    _lastTickTime = _lastTickCBTime = base::clock::steady();
    if (_networkInterface->valid())
        return;
    Event::fireAll(EventOutTypes::onReloginBaseapp);
    connectToBaseServer(&VeltorApp::onReConnectTo_baseapp_callback);
}

void VeltorApp::onReConnectTo_baseapp_callback(const QString& ip, int port, bool success, const QVariant& userData) {
    PATCHABLE(ip, port, success, userData);
    logConnect(success ? "relogin_baseapp" : "reloginBaseapp", ip, port, success);
    if (!success)
        return;
    sendMessage(*_networkInterface, "Baseapp_reloginBaseapp", username, password, entity_uuid, entity_id);
    _lastTickCBTime = base::clock::steady();
}

void VeltorApp::Client_onReloginBaseappSuccessfully(MemoryStream& stream) {
    PATCHABLE(stream);
    entity_uuid = stream.readUint64();
    Dbg::DEBUG_MSG(format("Veltor::Client_onReloginBaseappSuccessfully: name({0})!", username));
    Event::fireAll(EventOutTypes::onReloginBaseappSuccessfully);
}

void VeltorApp::Client_onReloginBaseappFailed(quint16 failedcode) {
    PATCHABLE(failedcode);
    Dbg::ERROR_MSG(format("Veltor::Client_onReloginBaseappFailed: failedcode={0}!", describeError(failedcode)));
    Event::fireAll(EventOutTypes::onReloginBaseappFailed, failedcode);
}

// The heartbeat.

void VeltorApp::sendTick() {
    PATCHABLE();
    if (!_networkInterface->connected)
        return;
    // The interval is measured before the position upload, which may take its time.
    const Moment now = base::clock::steady();
    updatePlayerToServer();

    const std::chrono::seconds interval(_args.serverHeartbeatTick);
    if (interval < 1s || wholeSeconds(now - _lastTickTime) <= interval)
        return;
    if (wholeSeconds(_lastTickCBTime - _lastTickTime) < 0s) {
        Dbg::ERROR_MSG("sendTick: Receive appTick timeout!");
        networkInterface()->close();
        return;
    }
    // A patch may have taken the message out of the table; the beat then counts as sent.
    if (const QString tick = currserver == loginServer ? "Loginapp_onClientActiveTick" : "Baseapp_onClientActiveTick";
        Messages::messages.contains(tick))
        sendMessage(*_networkInterface, tick);
    _lastTickTime = now;
}

void VeltorApp::Client_onAppActiveTickCB() {
    PATCHABLE();
    _lastTickCBTime = base::clock::steady();
}

// Tables that a server may offer. The client keeps to its built-in ones.

void VeltorApp::Client_onImportServerErrorsDescr(MemoryStream& stream) {
    PATCHABLE(stream);
}

void VeltorApp::Client_onImportClientMessages(MemoryStream& stream) {
    PATCHABLE(stream);
}

void VeltorApp::Client_onImportClientEntityDef(MemoryStream& stream) {
    PATCHABLE(stream);
}

void VeltorApp::Client_onImportClientSDK(MemoryStream& stream) {
    PATCHABLE(stream);
    const qint32 remainingFiles = stream.readInt32();
    const QString fileName = stream.readString();
    const qint32 fileSize = stream.readInt32();
    const QByteArray fileDatas = stream.readBlob();
    Event::fireIn("onImportClientSDK", remainingFiles, fileName, fileSize, fileDatas);
}

} // namespace Veltor
