/*
 * Answers the messages that come before play: login, new accounts and password resets. A
 * successful login only checks the credentials and tells the client the address and ports to go to
 * next; the player is bound to a connection later, in BaseService. New accounts go straight into
 * the shared world, so they can log in at once.
 */
#include "standin/services/LoginService.h"

#include "standin/ErrorCode.h"
#include "standin/transport/Connection.h"

namespace standin {

LoginService::LoginService(Backend& backend, quint16 tcpPort, quint16 udpPort)
    : Service(backend, Role::Loginapp), m_tcpPort(tcpPort), m_udpPort(udpPort) {}

void LoginService::answer(Connection& client, const QString& message, Veltor::MemoryStream& body) {
    if (message == u"Loginapp_login") {
        logIn(client, body);
    } else if (message == u"Loginapp_reqCreateAccount") {
        client.send("Client_onCreateAccountResult", createAccount(body), QByteArray());
    } else if (message == u"Loginapp_reqAccountResetPassword") {
        // Only reports whether the account exists; no password changes here.
        const bool isKnown = m_backend.world.findByAccount(body.readString());
        client.send("Client_onReqAccountResetPasswordCB", isKnown ? errorCode::success : errorCode::accountNotFound);
    }
}

void LoginService::logIn(Connection& client, Veltor::MemoryStream& body) {
    // The kind and the client's data precede the credentials, so both must be read before admit
    // takes over the stream.
    body.readInt8(); // the kind of client
    const QByteArray clientData = body.readBlob();
    const auto [player, refusal] = admit(body, m_backend.script.loginRefusal);
    if (!player)
        return client.send("Client_onLoginFailed", refusal, QByteArray());

    // Stored only after admission, so a refused login leaves the player's data as it was.
    player->clientData = clientData;
    client.send("Client_onLoginSuccessfully", player->accountName, QStringLiteral("127.0.0.1"), m_tcpPort, m_udpPort,
                QByteArray());
}

quint16 LoginService::createAccount(Veltor::MemoryStream& body) {
    const QString name = body.readString();
    const QString password = body.readString();
    const QByteArray clientData = body.readBlob();
    // An empty or taken name is refused before anything is added, so an existing account keeps its
    // password.
    if (name.isEmpty() || m_backend.world.findByAccount(name))
        return errorCode::accountCreationFailed;

    m_backend.world.addPlayer(name, password).clientData = clientData;
    return errorCode::success;
}

} // namespace standin
