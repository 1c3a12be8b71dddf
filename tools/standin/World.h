#pragma once

#include "standin/Player.h"
#include "standin/Request.h"

#include <chrono>
#include <deque>

namespace standin {

/// Every player, and the time that passes for them.
class World {
public:
    /// Starts with the three accounts of Accounts.h, which all get `password`.
    explicit World(const QString& password);
    Q_DISABLE_COPY_MOVE(World)

    std::deque<Player>& players() { return m_players; }
    /// Null when there is none.
    Player* findByAccount(const QString& accountName);
    Player* findById(quint64 dbid);

    /// Adds an account without a role.
    Player& addPlayer(const QString& accountName, const QString& password);

    /// Runs the features' answers to a request.
    void answer(Player& player, const Request& request);
    /// Brings the server time up to the clock, and runs the features' ticks for the seconds that have passed.
    void catchUp(bool withTicks);
    /// Pushes what has changed of every player.
    void push();

private:
    Player& addPlayer(const QString& accountName, const QString& password, quint64 dbid);
    Player& addVeteran(const QString& accountName, const QString& password, quint64 dbid, const QString& roleName);

    std::deque<Player> m_players;
    qint32 m_serverTime;
    std::chrono::microseconds m_nextTick;
};

} // namespace standin
