/*
 * Looks up players among the app's entities and writes chat messages to the log. playersWhere()
 * does the search for the lookups by id and name, and firstOf() cuts its result to one; account()
 * asks the app for its own player instead. Chat arrives through the event registered in start().
 */
#include "shell/main/ChatManage.h"

#include "net/app/VeltorApp.h"
#include "shell/Screen.h"
#include "shell/rw/TextControl.h"

namespace HX {
namespace {

std::vector<base::Ref<Account>> playersWhere(const std::function<bool(const Account&)>& matches) {
    std::vector<base::Ref<Account>> players;
    for (const auto& [id, entity] : Veltor::VeltorApp::getSingleton()->entities) {
        // The cast gives null for an entity that is not an Account, which skips it.
        if (auto* player = qobject_cast<Account*>(entity.get()); player && matches(*player))
            players.emplace_back(player);
    }
    return players;
}

base::Ref<Account> firstOf(const std::vector<base::Ref<Account>>& players) {
    return players.empty() ? nullptr : players.front();
}

} // namespace

base::Ref<Account> ChatManage::account() {
    PATCHABLE_STATIC_R(base::Ref<Account>);
    return qobject_cast<Account*>(Veltor::VeltorApp::getSingleton()->player());
}

base::Ref<Account> ChatManage::playerOf(quint64 dbid) {
    PATCHABLE_STATIC_R(base::Ref<Account>, dbid);
    // Without a match the result is null, which callers must expect.
    return firstOf(playersWhere([&](const Account& player) { return player.dbid == dbid; }));
}

base::Ref<Account> ChatManage::playerOf(const QString& name) {
    PATCHABLE_STATIC_R(base::Ref<Account>, name);
    return firstOf(playersWhere([&](const Account& player) { return player.playername == name; }));
}

std::vector<base::Ref<Account>> ChatManage::playersOf(const QString& part) {
    PATCHABLE_STATIC_R(std::vector<base::Ref<Account>>, part);
    // Case-sensitive; an empty `part` matches every player.
    return playersWhere([&](const Account& player) { return player.playername.contains(part); });
}

void ChatManage::onListen(Account* player, const QString& content) {
    PATCHABLE(player, content);
    textControl->addContent(base::format("{0} : {1}", "", content));
    base::log::info(content);
}

void ChatManage::start() {
    PATCHABLE();
    // The event's name differs from the slot's, so both are spelled out.
    Veltor::Event::registerOut("AccountonListen", this, "onListen");
}

} // namespace HX

#include "moc_ChatManage.cpp"
