/*
 * Forwards its methods to Host. What touches players, connections or records runs inside
 * m_host->act, and results are copied or swapped into locals there, so that callers get values of
 * their own. Edits end with a push of the whole world.
 */
#include "standin/Server.h"

#include "standin/Host.h"

namespace standin {

Server::Server(const Settings& settings) : m_host(std::make_unique<Host>(settings)) {}

Server::~Server() = default;

const Settings& Server::settings() const {
    return m_host->settings();
}

quint16 Server::loginPort() const {
    return m_host->loginPort();
}

Veltor::VeltorArgs Server::clientArgs() const {
    Veltor::VeltorArgs args = settings().agreed;
    args.port = loginPort();
    args.TCP_SEND_BUFFER_MAX = args.TCP_RECV_BUFFER_MAX = 65536; // as the game sets them
    return args;
}

void Server::edit(const std::function<void(Player&)>& change) {
    m_host->act([&] {
        change(m_host->baseService().latestPlayer());
        // The change may reach other players through world(), so all of them are pushed.
        m_host->backend().world.push();
    });
}

void Server::edit(const QString& accountName, const std::function<void(Player&)>& change) {
    // The player handed in serves only to reach the world. When the account is missing, the throw
    // comes before anything is changed or pushed.
    edit([&](Player& anyone) {
        Player* player = anyone.world().findByAccount(accountName);
        if (!player)
            throw base::Error("the stand-in has no account " + accountName);
        change(*player);
    });
}

PlayerState Server::player() {
    PlayerState copy;
    // Only the PlayerState part of the player is assigned.
    m_host->act([&] { copy = m_host->baseService().latestPlayer(); });
    return copy;
}

void Server::setScript(const Script& script) {
    m_host->act([&] { m_host->backend().script = script; });
}

void Server::kick(quint16 code) {
    edit([&](Player& player) { player.kick(code); });
}

void Server::drop() {
    m_host->act([&] { m_host->hangUpOnAll(); });
}

void Server::sendRaw(QByteArrayView bytes) {
    m_host->act([&] { m_host->baseService().latestClient().sendRaw(bytes); });
}

std::vector<std::string> Server::takeRequests() {
    std::vector<std::string> texts;
    std::ranges::transform(takeDecodedRequests(), std::back_inserter(texts), describe);
    return texts;
}

std::vector<Request> Server::takeDecodedRequests() {
    std::vector<Request> requests;
    // The swap empties the backend's record in the same step, so a request is handed out once,
    // whether here or through takeRequests.
    m_host->act([&] { requests.swap(m_host->backend().requests); });
    return requests;
}

std::vector<std::string> Server::takeMessages() {
    std::vector<std::string> messages;
    m_host->act([&] { messages.swap(m_host->backend().messages); });
    return messages;
}

std::optional<Traffic> Server::serveNow(Transport transport, quint16 clientPort) {
    std::optional<Traffic> traffic;
    m_host->act([&] {
        // With no such connection the result stays empty.
        if (const Connection* connection = m_host->findConnection(transport, clientPort))
            traffic = connection->traffic();
    });
    return traffic;
}

} // namespace standin
