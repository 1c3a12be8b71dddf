#pragma once

#include "defs/AccountServerCalls.h"
#include "standin/PlayerState.h"

#include <QVariant>

namespace standin {

class Connection;
class World;

/// An account and its player, as the server holds them.
///
/// Just change the fields. What has changed is pushed when the answer, tick or edit ends, and before any server call
/// made meanwhile: the silent properties first, then the announced ones, then the lists in the order of their table.
///
///     player.huangjin -= 50;
///     player.addItem(ItemId::MendingStone, 1);
///     player.show("购买成功");
class Player : public PlayerState {
public:
    Player(World& world, QString accountName, quint64 id);
    Q_DISABLE_COPY_MOVE(Player)

    /// A method for each server call: `show(text)`, `onchoujiang(list)`, ... It sends its arguments and stores nothing.
#define DECLARE_CALL(alias, utype, name, ...) void name(__VA_ARGS__);
    ACCOUNT_SERVER_CALLS(DECLARE_CALL, WIRE_PARAMETER)
#undef DECLARE_CALL

    /// Pushes what has changed so far, for an answer whose pushes must come in an order of its own.
    void push();
    /// The same, and one of the player's fields even if it has not changed: `player.push(player.bagitems)`.
    template <class Field>
    void push(const Field& field) {
        pushChanges(&field);
    }
    /// Pushes one of `bds` by itself (`onbdUpgdate`); left alone, a change to him would push the whole list.
    void pushGeneral(int number);

    /// The general of that number. Throws when the player does not own him.
    Veltor::bd& general(int number);
    /// The general of that number, who is first recruited if need be.
    Veltor::bd& addGeneral(int number);

    /// Adds to the item's stack in the bag or, for gear, in the equipment store. A negative count takes away, and
    /// a stack that runs out goes.
    void addItem(int item, int count, int affix1 = 0, int affix2 = 0);

    /// The other players, for the operator's requests.
    World& world() const {
        return m_world;
    }
    bool isOnline() const {
        return m_connection != nullptr;
    }
    /// Tells the client why, and ends its connection.
    void kick(quint16 code);

    void setPassword(const QString& password);
    bool hasPassword(const QString& password) const;

    const QString accountName;
    /// What the client sent along with its last login or with the creation of the account.
    QByteArray clientData;
    /// A banned account cannot log in.
    bool isBanned = false;

private:
    friend class BaseService;

    /// Stands for every field at once in `pushChanges`.
    static constexpr char everything = 0;

    qint32 entityId() const {
        return static_cast<qint32>(dbid);
    }
    void pushChanges(const void* forced);
    void pushProperties(const void* forced);
    void pushLists(const void* forced);
    void pushArmies(const void* forced);
    template <class Field>
    static bool isDue(const Field& field, Field& told, const void* forced);
    void sendCall(const QString& name, const QVariantList& arguments);

    World& m_world;
    QByteArray m_passwordHash;
    Connection* m_connection = nullptr;
    /// What the client must show to log in again without starting over.
    quint64 m_ticket = 0;
    /// What the client has been told.
    PlayerState m_pushed;
};

} // namespace standin
