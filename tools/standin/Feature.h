#pragma once

#include "defs/AccountRequests.h"
#include "standin/Player.h"

#include <functional>
#include <map>

namespace standin {

/// What the features have taught the server. Several may hook the same thing, and then all of them run.
///
/// Hooks run on the server's thread, one at a time. They may read the tables. One that throws is logged as an error.
class Hooks {
public:
    using Action = std::function<void(Player&)>;

    /// Fills in what every account starts with.
    void newPlayer(Action seed);
    /// Then fills in what the accounts that are well into the game have on top of that.
    void veteran(Action seed);
    /// Runs once a second for every player, online or not.
    void everySecond(Action tick);

    /// A method for each request, which takes its answer: a function of the player and the request's arguments.
#define DECLARE_HOOK(utype, name, ...) void name(std::function<void(Player & __VA_OPT__(, ) __VA_ARGS__)> answer);
    ACCOUNT_REQUESTS(DECLARE_HOOK, WIRE_PARAMETER)
#undef DECLARE_HOOK

    /// The names of the requests that are only recorded.
    static QStringList requestsWithoutAnswer();

private:
    friend class Feature;
    friend class World;

    using Answer = std::function<void(Player&, const QVariantList&)>;

    static Hooks& all();
    template <class... Args>
    void add(const char* request, std::function<void(Player&, const Args&...)> answer);

    std::vector<Action> m_newPlayerSeeds;
    std::vector<Action> m_veteranSeeds;
    std::vector<Action> m_ticks;
    std::map<QString, std::vector<Answer>> m_answers;
};

/// A file in features/ defines one of these, and is thereby part of the server (see features/RoleCreation.cpp).
///
///     const Feature signIn([](Hooks& on) {
///         on.veteran([](Player& player) { player.signinTimes = 3; });
///         on.getSigninReward([](Player& player) { ++player.signinTimes; });
///     });
class Feature {
public:
    explicit Feature(void (*install)(Hooks& on)) { install(Hooks::all()); }
};

} // namespace standin
