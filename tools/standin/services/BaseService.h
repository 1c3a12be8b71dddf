#pragma once

#include "standin/services/Service.h"

namespace standin {

/// The base server: hands a player to his client and takes his requests.
class BaseService : public Service {
public:
    explicit BaseService(Backend& backend);

    /// The one who logged in last; before that, the veteran.
    Player& latestPlayer() const { return *m_latestPlayer; }
    /// His connection. Throws when he is offline.
    Connection& latestClient() const;

    void forget(const Connection& client) override;

private:
    void answer(Connection& client, const QString& message, Veltor::MemoryStream& body) override;
    void logIn(Connection& client, Veltor::MemoryStream& body);
    void logInAgain(Connection& client, Veltor::MemoryStream& body);
    void handOver(Player& player, Connection& client);
    void takeRequest(Player& player, Veltor::MemoryStream& body);
    Player& sender(const Connection& client, Veltor::MemoryStream& body) const;

    Player* m_latestPlayer;
};

} // namespace standin
