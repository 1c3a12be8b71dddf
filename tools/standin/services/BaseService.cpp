/*
 * Binds clients to players and passes their requests to the world. A login or relogin is admitted
 * by its credentials, and handOver then makes the connection the player's only one and draws a new
 * ticket. Later messages start with an entity id, which sender checks against that binding before
 * anything is done. Messages are streams, so fields must be read in the order in which they were
 * written. Messages with other names are ignored.
 */
#include "standin/services/BaseService.h"

#include "standin/Accounts.h"
#include "standin/ErrorCode.h"
#include "standin/PlayerCodec.h"
#include "standin/transport/Connection.h"

#include <QRandomGenerator>

namespace standin {

using Veltor::MemoryStream;

// The world must already hold the veteran's account, since the pointer is used without a null
// check. Players must also keep their addresses when accounts are added.
BaseService::BaseService(Backend& backend)
    : Service(backend, Role::Baseapp), m_latestPlayer(backend.world.findByAccount(account::veteran)) {}

Connection& BaseService::latestClient() const {
    if (!m_latestPlayer->isOnline())
        throw base::Error(m_latestPlayer->accountName + " is offline");
    return *m_latestPlayer->m_connection;
}

void BaseService::forget(const Connection& client) {
    for (Player& player : m_backend.world.players()) {
        if (player.m_connection == &client)
            player.m_connection = nullptr;
    }
}

void BaseService::answer(Connection& client, const QString& message, MemoryStream& body) {
    if (message == u"Entity_onRemoteMethodCall") {
        takeRequest(sender(client, body), body);
    } else if (message == u"Baseapp_loginBaseapp") {
        logIn(client, body);
    } else if (message == u"Baseapp_reloginBaseapp") {
        logInAgain(client, body);
    } else if (message == u"Baseapp_logoutBaseapp") {
        client.hangUp();
    } else if (message == u"Baseapp_reqAccountBindEmail") {
        // The entity id is read before the password, because C++17 evaluates the object of a call
        // before its arguments.
        const bool isOwner = sender(client, body).hasPassword(body.readString());
        client.send("Client_onReqAccountBindEmailCB", isOwner ? errorCode::success : errorCode::wrongPassword);
    } else if (message == u"Baseapp_reqAccountNewPassword") {
        Player& player = sender(client, body);
        const bool isOwner = player.hasPassword(body.readString());
        // The old password comes first in the message; the new one is read only when the old one
        // is right.
        if (isOwner)
            player.setPassword(body.readString());
        client.send("Client_onReqAccountNewPasswordCB", isOwner ? errorCode::success : errorCode::wrongPassword);
    }
}

void BaseService::logIn(Connection& client, MemoryStream& body) {
    const auto [player, refusal] = admit(body, m_backend.script.baseLoginRefusal);
    if (!player)
        return client.send("Client_onLoginBaseappFailed", refusal);

    // The properties go first, so that the client's entity has them when it announces itself.
    handOver(*player, client);
    player->pushProperties(&Player::everything);
    // The client needs this ticket to log in again.
    client.send("Client_onCreatedProxies", player->m_ticket, player->entityId(), QStringLiteral("Account"));
    player->pushLists(&Player::everything);
}

void BaseService::logInAgain(Connection& client, MemoryStream& body) {
    const auto [player, refusal] = admit(body, m_backend.script.reloginRefusal);
    if (!player)
        return client.send("Client_onReloginBaseappFailed", refusal);
    // A ticket of 0 never matches, even if the client sends 0. The `||` chain also fixes the order
    // of reading: the ticket, then the entity id.
    if (!player->m_ticket || body.readUint64() != player->m_ticket || body.readInt32() != player->entityId())
        return client.send("Client_onReloginBaseappFailed", errorCode::illegalLogin);

    // Draws a new ticket, so the one just used is no longer valid and the reply must carry its
    // successor.
    handOver(*player, client);
    client.send("Client_onReloginBaseappSuccessfully", player->m_ticket);
    player->pushChanges(&Player::everything);
}

void BaseService::handOver(Player& player, Connection& client) {
    // Comes first, so that the connection leaves the player it served before. If that is the same
    // player, he is not kicked from the connection he is using.
    forget(client);
    // Must come before the new connection is stored, so that the kick is meant for the earlier
    // client.
    player.kick(errorCode::loggedInElsewhere);
    player.m_connection = &client;
    player.m_ticket = QRandomGenerator::system()->generate64();
    m_latestPlayer = &player;
}

void BaseService::takeRequest(Player& player, MemoryStream& body) {
    const Request request = codec::readRequest(body);
    // Recorded before the answer, so the request is kept even when answers are switched off.
    if (m_backend.settings.keepsRecords)
        m_backend.requests.push_back(request);
    if (m_backend.script.answersRequests)
        m_backend.world.answer(player, request);
}

/// Reads the entity id with which a message starts, which must be that of the client's own player.
Player& BaseService::sender(const Connection& client, MemoryStream& body) const {
    Player* player = m_backend.world.findById(body.readInt32());
    // Also stops a client whose player has since been taken over by another connection.
    if (!player || player->m_connection != &client)
        throw base::Error("a request for an entity that is not the client's player");
    return *player;
}

} // namespace standin
