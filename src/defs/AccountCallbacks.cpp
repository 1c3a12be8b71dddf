// What the player does on each of the server's calls.

#include "base/Error.h"
#include "base/Log.h"
#include "base/Text.h"
#include "defs/Account.h"
#include "defs/BattleSlot.h"
#include "net/Dbg.h"
#include "net/events/Event.h"

#include <algorithm>

using namespace Veltor;

namespace {

/// A field that the server may set by its name.
template <class Value>
struct NamedField {
    // The member's own spelling, made by the preprocessor; a name from the server has to match it
    // exactly.
    const char* name;
    // Points into the player, so an entry must not outlive it.
    Value* field;
};

/// The fields of that type, which the call that sets such a value by name may reach.
template <class Value>
std::vector<NamedField<Value>> fieldsOfType(Account& player) {
    std::vector<NamedField<Value>> fields;
    // The type test is made at compile time and wants the exact type, so fields of other types add
    // no code and no entry.
    const auto consider = [&](const char* name, auto& field) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, Value>)
            fields.push_back({name, &field});
    };
// Rows with a call of their own are considered too. A list of timemission sent by name can
// therefore reach jiansheMissions as well as yuanZheng_process.
#define CONSIDER_LIST(Wire, name, ...) consider(#name, player.name);
#define CONSIDER_TEXT(name, ...) consider(#name, player.name);
#define CONSIDER_PROPERTY(alias, utype, Wire, name, ...) consider(#name, player.name);
    ACCOUNT_LISTS(CONSIDER_LIST, CONSIDER_LIST, CONSIDER_TEXT)
    ACCOUNT_PROPERTIES(CONSIDER_PROPERTY, CONSIDER_PROPERTY)
    return fields;
}

/// The call itself was well formed, so the connection is kept.
void logUnknownName(const char* call, const QString& name) {
    Dbg::ERROR_MSG(base::format("Account::{0}: unknown name \"{1}\"", call, name));
}

// Returns false after logging when no field of this type has the name; the player is then
// unchanged and callers raise no event.
template <class Value>
bool store(Account& player, const char* call, const QString& name, const Value& value) {
    const auto fields = fieldsOfType<Value>(player);
    const auto found = std::ranges::find_if(fields, [&](const auto& field) { return name == field.name; });
    if (found == fields.end()) {
        logUnknownName(call, name);
        return false;
    }
    *found->field = value;
    return true;
}

/// The event bears the name of the call.
template <class Value>
void storeAndAnnounce(Account& player, const char* call, const QString& name, const Value& value) {
    // The field is written first, so a listener that turns to the player finds the new value
    // there.
    if (store(player, call, name, value))
        Event::fireOut(call, name, value);
}

/// A screen's failure is no reason to drop the connection.
void notify(void (PlayerNotices::*show)(const QString&), const QString& text) {
    // Without notices the text is dropped.
    if (const auto notices = Account::notices)
        base::guarded("PlayerNotices", [&] { ((*notices).*show)(text); });
}

} // namespace

// The lists that come by calls of their own; the others are set by name, below.
#define REPLACES_LIST(Wire, field, callback, event)                                                                    \
    void Account::callback(decltype(field) list) {                                                                     \
        field = std::move(list);                                                                                       \
        Event::fireOut(event);                                                                                         \
    }
// Rows set by name must expand to nothing here, because they share calls: onUpgdate_ints stands in
// six rows and would be defined six times.
#define SET_BY_NAME(...)
// The row for bds, for example, becomes onUpgdate_bds, which replaces the whole list and fires
// "onBdsChanged". These events carry no data, so listeners read the list from the player.
ACCOUNT_LISTS(REPLACES_LIST, SET_BY_NAME, SET_BY_NAME)

void Account::onbdUpgdate(bd general) {
    // The index identifies a general. A known one is overwritten in place and keeps its position
    // in the list; an unknown one is appended.
    if (const auto owned = std::ranges::find(bds, general.index, &bd::index); owned != bds.end())
        *owned = general;
    else
        bds.push_back(general);
    Event::fireOut("onbdUpgdate", general);
}

void Account::onBattleBingsUpdate(QString name, bd general) {
    // The name has to parse as a battle slot, which gives both the side and the position.
    // Otherwise nothing is stored and no event is fired.
    const auto slot = BattleSlot::named(name);
    if (!slot)
        return logUnknownName("onBattleBingsUpdate", name);
    base::at(slot->isEnemy ? difang_bings : wufang_bings, slot->index) = general;
    // Unlike most calls here, this one fires an event under the slot's name, so listeners can wait
    // for a single slot.
    Event::fireOut(name, general);
}

// The calls that name the field they set.

void Account::onUpgdate_ints(QString name, std::vector<int> list) {
    // The type of the list selects the candidate fields, so a name that belongs to a field of
    // another type counts as unknown.
    storeAndAnnounce(*this, "onUpgdate_ints", name, list);
}

void Account::onUpgdate_strs(QString name, std::vector<QString> list) {
    // When no field has this type, the search runs over an empty vector and the call ends in the
    // log, without an event.
    storeAndAnnounce(*this, "onUpgdate_strs", name, list); // the player has no list of texts
}

void Account::onUpgdate_unicode(QString name, QString text) {
    // The candidates are the text rows of ACCOUNT_LISTS and also the properties whose value is a
    // QString.
    storeAndAnnounce(*this, "onUpgdate_unicode", name, text);
}

void Account::onUpgdate_jingjiRankings(QString name, std::vector<jingjiRanking> list) {
    storeAndAnnounce(*this, "onUpgdate_jingjiRankings", name, list);
}

void Account::onUpgdate_v3(QString name, std::vector<v3> list) {
    storeAndAnnounce(*this, "onUpgdate_v3", name, list);
}

void Account::onUpgdate_v4(QString name, std::vector<timemission> list) {
    storeAndAnnounce(*this, "onUpgdate_v4", name, list);
}

void Account::onUpgdate_zhandouliRankings(QString name, std::vector<zhandouliRanking> list) {
    // Uses store directly because this event carries neither the name nor the list; listeners
    // fetch the ranking from the player.
    if (store(*this, "onUpgdate_zhandouliRankings", name, list))
        Event::fireOut("onUpgdate_zhandouliRankings");
}

void Account::onUpgdate_jingjibd(QString name, std::vector<jingjibd> list, v2 positions) {
    // Both spellings are accepted, so "armygroup_1" and "armygroup_1_bings" set the same pair of
    // fields.
    const auto isGroup = [&](const QString& group) { return name == group || name == group + "_bings"; };
    // Tying the parameters makes this a copy of both, not a move, which keeps list and positions
    // intact for the event at the end.
    if (isGroup("armygroup_1"))
        std::tie(armygroup_1_bings_one, armygroup_1_bings_two) = std::tie(list, positions);
    else if (isGroup("armygroup_2"))
        std::tie(armygroup_2_bings_one, armygroup_2_bings_two) = std::tie(list, positions);
    else if (isGroup("armygroup_3"))
        std::tie(armygroup_3_bings_one, armygroup_3_bings_two) = std::tie(list, positions);
    else
        return logUnknownName("onUpgdate_jingjibd", name);
    // Reached only when a group matched. The name is passed on in the spelling that came in.
    Event::fireOut("onUpgdate_jingjibd", name, list, positions);
}

// The calls that are only passed on to the screens.

void Account::onRefeshNZJS(int newNeizheng, int newJunshi, int type) {
    Event::fireOut("onRefeshNZJS", newNeizheng, newJunshi, type);
}

void Account::onchoujiang(std::vector<bd> list) {
    Event::fireOut("onchoujiang", list);
}

void Account::oncomfirm_MSG(QString text) {
    Event::fireOut("oncomfirm_MSG", text);
}

void Account::oncomfirm_cancle_MSG(QString text1, QString text2, int n) {
    Event::fireOut("oncomfirm_cancle_MSG", text1, text2, n);
}

void Account::onfenjieStar(std::vector<bagitem> list) {
    Event::fireOut("onfenjieStar", list);
}

void Account::onshowBDdetail(bd general, int tab, std::vector<int> list) {
    Event::fireOut("onshowBDdetail", general, tab, list);
}

void Account::onshowplayerplane(int index) {
    Event::fireOut("onshowplayerplane", index);
}

void Account::setCurrentUIByName(QString name) {
    Event::fireOut("setCurrentUIByName", name);
}

// Texts.

void Account::addBattleText(QString text) {
    // The notice texts differ only in the method handed to notify, which supplies the null check
    // and the guard for all of them.
    notify(&PlayerNotices::addBattleText, text);
}

void Account::hall_show(QString text) {
    notify(&PlayerNotices::broadcast, text);
}

void Account::show(QString text) {
    notify(&PlayerNotices::showToast, text);
}

void Account::show2(QString text) {
    notify(&PlayerNotices::showSecondToast, text);
}

void Account::print(QString text) {
    // Goes to the log alone; no event is fired and no notice is shown.
    base::log::info(text);
}

void Account::test_console(QString text) {
    // The text goes to the event's listeners first and then to the log by way of print.
    Event::fireOut("test_console", text);
    print(text);
}
