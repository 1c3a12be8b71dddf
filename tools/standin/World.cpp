/*
 * Keeps the players and moves them on with time. Requests come in through answer and the clock
 * through catchUp; both run the matching hooks and then push, so that the changes of all players
 * go out, not only those of the one who asked. Accounts are made by addPlayer, and a veteran's
 * data is laid over that of a new player.
 */
#include "standin/World.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "standin/Accounts.h"
#include "standin/Feature.h"
#include "standin/Seed.h"

namespace standin {
namespace {

using namespace std::chrono_literals;

constexpr quint64 operatorId = 1;
constexpr quint64 veteranId = 1001;
constexpr int operatorLevel = 2;

/// Server time counts from 08:00 on 1 January 1970 in the game's zone, which makes it Unix time.
qint32 serverTime() {
    return base::truncate(base::clock::unixTime());
}

/// When the server time next changes, by the steady clock.
std::chrono::microseconds nextSecond() {
    // At Unix time 12.25 the wait is 0.75 seconds.
    const std::chrono::duration<double> wait(1 - std::fmod(base::clock::unixTime(), 1));
    return base::clock::steady() + std::chrono::duration_cast<std::chrono::microseconds>(wait);
}

void runAll(const std::vector<Hooks::Action>& actions, Player& player) {
    for (const Hooks::Action& action : actions)
        base::guarded("stand-in: a feature", [&] { action(player); });
}

template <class Test>
Player* findIn(std::deque<Player>& players, Test test) {
    const auto found = std::ranges::find_if(players, test);
    return found == players.end() ? nullptr : &*found;
}

} // namespace

World::World(const QString& password) : m_serverTime(serverTime()), m_nextTick(nextSecond()) {
    // Has to come before the veterans, who are made from the tables.
    loadTables();
    addVeteran(account::admin, password, operatorId, "司空执事").managerLevel = operatorLevel;
    addVeteran(account::veteran, password, veteranId, "云中君");
    addPlayer(account::newcomer, password);
}

Player* World::findByAccount(const QString& accountName) {
    return findIn(m_players, [&](const Player& player) { return player.accountName == accountName; });
}

Player* World::findById(quint64 dbid) {
    return findIn(m_players, [&](const Player& player) { return player.dbid == dbid; });
}

Player& World::addPlayer(const QString& accountName, const QString& password) {
    // Needs at least one player, since the id follows that of the last: the newcomer, added after
    // the veteran, gets 1001 + 1 = 1002.
    return addPlayer(accountName, password, m_players.back().dbid + 1);
}

Player& World::addPlayer(const QString& accountName, const QString& password, quint64 dbid) {
    // Appending to a deque leaves references to its elements valid, so pointers to players outlast
    // the adding of accounts.
    Player& player = m_players.emplace_back(*this, accountName, dbid);
    player.setPassword(password);
    player.servertime = m_serverTime;
    runAll(Hooks::all().m_newPlayerSeeds, player);
    return player;
}

Player& World::addVeteran(const QString& accountName, const QString& password, quint64 dbid, const QString& roleName) {
    Player& player = addPlayer(accountName, password, dbid);
    player.haveRole = 1;
    player.playername = roleName;
    seedVeteran(player);
    // Runs last, so that these hooks find the sample generals and items in place.
    runAll(Hooks::all().m_veteranSeeds, player);
    return player;
}

void World::answer(Player& player, const Request& request) {
    const auto found = Hooks::all().m_answers.find(request.name);
    // A request without an answer changes nothing and causes no push.
    if (found == Hooks::all().m_answers.end())
        return;
    for (const Hooks::Answer& each : found->second)
        base::guarded(qPrintable("stand-in: the answer to " + request.name), [&] { each(player, request.arguments); });
    push();
}

void World::catchUp(bool withTicks) {
    const auto now = base::clock::steady();
    const qint32 time = serverTime();
    // Either change is enough to go on: setting the date alters the server time even when no tick
    // is due.
    if (time == m_serverTime && now < m_nextTick)
        return;

    m_serverTime = time;
    for (Player& player : m_players)
        player.servertime = time;
    // Ticks follow the steady clock, so that setting the date does not run a year of them.
    for (; m_nextTick <= now; m_nextTick += 1s) {
        // With m_nextTick at 10 s and now at 12.3 s the outer loop runs three times and leaves 13
        // s. It advances even without ticks, so that switching them on again brings no backlog.
        for (Player& player : m_players) {
            if (withTicks)
                runAll(Hooks::all().m_ticks, player);
        }
    }
    push();
}

void World::push() {
    for (Player& player : m_players)
        player.push();
}

} // namespace standin
