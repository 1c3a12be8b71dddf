/*
 * Carries the account requests and their answers. Creating an account and resetting a password go
 * to the login server in two passes: the first stores the input and connects, and the connect
 * callback leads to the second, which sends. Binding an e-mail and changing a password use the
 * connection that is already open and identify the player by entity_id, so they need a finished
 * login. Results end up in the log, and that of an account creation is also fired as an out-event.
 */
#include "net/app/VeltorApp.h"

#include "base/Clock.h"
#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/app/SendMessage.h"
#include "net/events/Event.h"
#include "net/events/EventTypes.h"

#include <QRegularExpression>

namespace Veltor {

using base::format;

bool VeltorApp::validEmail(const QString& strEmail) {
    PATCHABLE_STATIC_R(bool, strEmail);
    // Built once, on the first call. The pattern must match the whole text, and its last part has
    // two to four letters or one to three digits: a domain ending in .com fits, one ending in
    // .online does not.
    static const QRegularExpression address(QRegularExpression::anchoredPattern(
        R"([\w.-]+@(\[([0-9]{1,3}\.){3}|([\w-]+\.)+)([a-zA-Z]{2,4}|[0-9]{1,3})\]?)"));
    return address.match(strEmail).hasMatch();
}

// Requests to the login server. They need no login and go without a hello.

void VeltorApp::createAccount(const QString& username, const QString& password, const QByteArray& datas) {
    PATCHABLE(username, password, datas);
    // The parameters hide the members of the same name, hence this->. The values are kept because
    // the request is only built after the connect has been answered.
    this->username = username;
    this->password = password;
    _clientdatas = datas;
    createAccount_loginapp(true);
}

void VeltorApp::createAccount_loginapp(bool noconnect) {
    PATCHABLE(noconnect);
    // The first pass, with true, only starts the connect. The request goes out when
    // onOpenLoginapp_createAccount calls again with false.
    if (noconnect)
        connectToLoginServer(&VeltorApp::onConnectTo_createAccount_callback);
    else
        sendMessage(*_networkInterface, "Loginapp_reqCreateAccount", username, password, _clientdatas);
}

void VeltorApp::onConnectTo_createAccount_callback(const QString& ip, int port, bool success,
                                                   const QVariant& userData) {
    PATCHABLE(ip, port, success, userData);
    // A failed connect ends the operation here, with no request sent.
    if (noteConnect("createAccount_loginapp", ip, port, success))
        onOpenLoginapp_createAccount();
}

void VeltorApp::onOpenLoginapp_createAccount() {
    PATCHABLE();
    Dbg::DEBUG_MSG("Veltor::onOpenLoginapp_createAccount: successfully!");
    // With this value destroy sends no logout, as it does that only for the base server.
    currserver = loginServer;
    currstate = "createAccount";
    _lastTickCBTime = base::clock::steady();
    createAccount_loginapp(false);
}

void VeltorApp::Client_onCreateAccountResult(MemoryStream& stream) {
    PATCHABLE(stream);
    // Reading moves the stream forward, so the code must be taken before the blob.
    const quint16 retcode = stream.readUint16();
    const QByteArray datas = stream.readBlob();
    // Fired for success and failure alike; the receiver has to look at the code, where 0 means
    // success.
    Event::fireOut(EventOutTypes::onCreateAccountResult, retcode, datas);

    const QString subject = "Veltor::Client_onCreateAccountResult: " + username;
    if (retcode == 0)
        Dbg::DEBUG_MSG(subject + " create is successfully!");
    else
        Dbg::WARNING_MSG(format("{0} create is failed! code={1}!", subject, describeError(retcode)));
}

void VeltorApp::resetPassword(const QString& username) {
    PATCHABLE(username);
    // Only the name is replaced; a password and client data stored earlier stay as they are.
    this->username = username;
    resetpassword_loginapp(true);
}

void VeltorApp::resetpassword_loginapp(bool noconnect) {
    PATCHABLE(noconnect);
    // Works in the same two passes as createAccount_loginapp.
    if (noconnect)
        connectToLoginServer(&VeltorApp::onConnectTo_resetpassword_callback);
    else
        sendMessage(*_networkInterface, "Loginapp_reqAccountResetPassword", username);
}

void VeltorApp::onConnectTo_resetpassword_callback(const QString& ip, int port, bool success,
                                                   const QVariant& userData) {
    PATCHABLE(ip, port, success, userData);
    if (noteConnect("resetpassword_loginapp", ip, port, success))
        onOpenLoginapp_resetpassword();
}

void VeltorApp::onOpenLoginapp_resetpassword() {
    PATCHABLE();
    Dbg::DEBUG_MSG("Veltor::onOpenLoginapp_resetpassword: successfully!");
    // Set only now that the connection is open, and before the second pass sends the request.
    currserver = loginServer;
    currstate = "resetpassword";
    _lastTickCBTime = base::clock::steady();
    resetpassword_loginapp(false);
}

void VeltorApp::Client_onReqAccountResetPasswordCB(quint16 failcode) {
    PATCHABLE(failcode);
    // The outcome is only logged; no out-event tells the screens about it.
    logAccountResult("Client_onReqAccountResetPasswordCB", failcode);
}

// Requests to the base server, after a login.

void VeltorApp::bindAccountEmail(const QString& emailAddress) {
    PATCHABLE(emailAddress);
    // The password sent is the stored one, from the constructor's arguments or a later call, not
    // one asked for here.
    sendMessage(*_networkInterface, "Baseapp_reqAccountBindEmail", entity_id, password, emailAddress);
}

void VeltorApp::Client_onReqAccountBindEmailCB(quint16 failcode) {
    PATCHABLE(failcode);
    logAccountResult("Client_onReqAccountBindEmailCB", failcode);
}

void VeltorApp::newPassword(const QString& old_password, const QString& new_password) {
    PATCHABLE(old_password, new_password);
    // Here the old password comes from the caller, and the stored one plays no part.
    sendMessage(*_networkInterface, "Baseapp_reqAccountNewPassword", entity_id, old_password, new_password);
}

void VeltorApp::Client_onReqAccountNewPasswordCB(quint16 failcode) {
    PATCHABLE(failcode);
    logAccountResult("Client_onReqAccountNewPasswordCB", failcode);
}

void VeltorApp::logAccountResult(const char* handler, quint16 failcode) const {
    // Success is logged at DEBUG and failure at ERROR, so with debugLevel at ERROR only the
    // failures remain.
    if (failcode == 0)
        Dbg::DEBUG_MSG(format("Veltor::{0}: {1} success!", handler, username));
    else
        Dbg::ERROR_MSG(format("Veltor::{0}: {1} failed! code={2}!", handler, username, describeError(failcode)));
}

} // namespace Veltor
