/*
 * Holds the operations on a player that go beyond setting a field: finding or recruiting generals,
 * stacking items, kicking and passwords. They change the inherited state and leave the pushing to
 * the end of the edit, except `kick`, which pushes by itself.
 */
#include "standin/Player.h"

#include "base/Error.h"
#include "base/Text.h"
#include "standin/Seed.h"
#include "standin/transport/Connection.h"
#include "tables/ItemId.h"

#include <QCryptographicHash>

namespace standin {
namespace {

QByteArray hashOf(const QString& password) {
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

Player::Player(World& world, QString name, quint64 id) : accountName(std::move(name)), m_world(world) {
    // Set in the body, because a constructor cannot initialize an inherited member in its list.
    dbid = id;
}

Veltor::bd& Player::general(int number) {
    const auto found = std::ranges::find(bds, number, &Veltor::bd::index);
    if (found == bds.end())
        throw base::Error(base::format("{0} does not own general {1}", accountName, number));
    return *found;
}

Veltor::bd& Player::addGeneral(int number) {
    const auto found = std::ranges::find(bds, number, &Veltor::bd::index);
    return found == bds.end() ? bds.emplace_back(recruit(number)) : *found;
}

void Player::addItem(int item, int count, int affix1, int affix2) {
    auto& stacks = ItemId::isGeneralGear(item) || ItemId::TroopGear.contains(item) ? zbitems : bagitems;
    // Both affixes must match too, so the same item with other affixes gets a stack of its own.
    auto stack = std::ranges::find_if(stacks, [&](const Veltor::bagitem& each) {
        return each.index == item && each.index_2 == affix1 && each.index_3 == affix2;
    });
    if (stack == stacks.end())
        stack = stacks.insert(stack, {.index = item, .index_2 = affix1, .index_3 = affix2});
    stack->num += count;
    // Taking 5 from a stack of 2 gives -3 and removes it, without an error. The excess is not
    // reported, so callers must check the count first.
    if (stack->num <= 0)
        stacks.erase(stack);
}

void Player::kick(quint16 code) {
    if (!m_connection)
        return;
    // What has changed so far must go out before the connection ends.
    push();
    m_connection->send("Client_onKicked", code);
    m_connection->hangUp();
}

void Player::setPassword(const QString& password) {
    // Only the SHA-256 hash is kept, so a password can be compared but not read back.
    m_passwordHash = hashOf(password);
}

bool Player::hasPassword(const QString& password) const {
    return hashOf(password) == m_passwordHash;
}

} // namespace standin
