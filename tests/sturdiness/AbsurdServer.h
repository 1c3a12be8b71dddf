#pragma once

#include "standin/Server.h"
#include "sturdiness/Distorter.h"

namespace test {

/// Makes a stand-in send what is well formed and makes no sense. Each method returns the name of what it sent.
class AbsurdServer {
public:
    /// Takes the player's present state for the sound one.
    AbsurdServer(standin::Server& server, Dice& dice);

    QString distortProperty();
    QString distortList();
    /// Makes any of the server's calls.
    QString call();

    /// Brings back the sound state, and undoes what the operator's console may have done to the account.
    void recover();

private:
    template <class Wire>
    typename Wire::Value argument(const QString& call);
    /// A name that the call may know: of a list, a battle slot, an army group or a panel.
    QString nameFor(const QString& call);

    standin::Server& m_server;
    Dice& m_dice;
    Distorter m_distorter;
    const standin::PlayerState m_sound;
};

} // namespace test
