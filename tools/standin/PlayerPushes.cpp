/*
 * Sends the client whatever differs between the player's state and m_pushed, the copy of what it
 * was last told. A push goes through the properties, then the lists by pushOrder, then the army
 * groups and battle slots; isDue decides for each value whether it goes out, and brings the copy
 * up to date. The calls generated at the end push first, so changed state is sent ahead of them.
 * Without a connection pushChanges returns before it touches the copy, so the differences remain
 * for a later push.
 */
#include "standin/Player.h"

#include "defs/BattleSlot.h"
#include "standin/PlayerCodec.h"
#include "standin/transport/Connection.h"

#include <functional>
#include <map>

namespace standin {
namespace {

template <class... Values>
QVariantList listOf(const Values&... values) {
    return {QVariant::fromValue(values)...};
}

/// A server tells of the generals first, then of the bag and what else refers to them, and of the notice last: an
/// order of its own, apart from that of the player's fields.
constexpr const char* pushOrder[] = {"bds",
                                     "bagitems",
                                     "zbitems",
                                     "mythzbs",
                                     "jiansheMissions",
                                     "yizhanMissions",
                                     "xunlianchangMissions",
                                     "bingbuMissions",
                                     "specialEvents",
                                     "tiantanBds",
                                     "xunbaos",
                                     "mails",
                                     "hall_mails",
                                     "zhandouliRankings",
                                     "huangjinRankings",
                                     "baiyiRankings",
                                     "jlindex_dayRankings",
                                     "lastjlindex_dayRankings",
                                     "lottery_jingongdians",
                                     "jingjiTargets",
                                     "jingjiRankings",
                                     "weiwang_jls",
                                     "weiwang_bags",
                                     "dayrewards",
                                     "jlindex_days",
                                     "yuanZheng_process",
                                     "yuanZheng_bings",
                                     "yunshu_detects",
                                     "yunshu_bings",
                                     "yunshus",
                                     "quitgame_show"};
#define COUNT_LIST(...) +1
// Each row of ACCOUNT_LISTS adds 1, so a new list without a place here stops the build. Only the
// number is compared: a misspelt name shows up at run time, when pushes.at throws
// std::out_of_range.
static_assert(std::size(pushOrder) == 0 ACCOUNT_LISTS(COUNT_LIST, COUNT_LIST, COUNT_LIST), "every list has its place");
#undef COUNT_LIST

} // namespace

void Player::push() {
    pushChanges(nullptr);
}

// `forced` is compared by address alone: null forces nothing, &everything forces all fields, and
// the address of one field sends that one even if it is unchanged.
void Player::pushChanges(const void* forced) {
    if (!m_connection)
        return;
    pushProperties(forced);
    pushLists(forced);
}

/// Whether a field must go out now. If so, it counts as told from here on.
template <class Field>
bool Player::isDue(const Field& field, Field& told, const void* forced) {
    if (forced != &everything && forced != &field && field == told)
        return false;
    told = field;
    return true;
}

void Player::pushProperties(const void* forced) {
    Veltor::MemoryStream entries;
#define SKIP(...)
#define WRITE(alias, utype, Wire, name, ...)                                                                           \
    if (isDue(name, m_pushed.name, forced))                                                                            \
        codec::writeProperty(entries, #name, QVariant::fromValue(name));
    // The silent ones first: a screen reads them when an announced one makes it redraw.
    ACCOUNT_PROPERTIES(WRITE, SKIP)
    ACCOUNT_PROPERTIES(SKIP, WRITE)
    if (entries.length() > 0)
        m_connection->send("Client_onUpdatePropertys", entityId(), entries);
}

void Player::pushLists(const void* forced) {
    // The macros expand in an order of their own, so each list's push is stored under its name and
    // run by pushOrder. The lambdas refer to `forced` and must run before this function returns.
    std::map<QString, std::function<void()>> pushes;
#define PUSH_OWN(Wire, name, call, ...)                                                                                \
    pushes[#name] = [&] {                                                                                              \
        if (isDue(name, m_pushed.name, forced))                                                                        \
            sendCall(#call, listOf(name));                                                                             \
    };
// Lists that share a call pass their own name first, by which the receiver can tell them apart.
#define PUSH_NAMED(Wire, name, call)                                                                                   \
    pushes[#name] = [&] {                                                                                              \
        if (isDue(name, m_pushed.name, forced))                                                                        \
            sendCall(#call, listOf(QStringLiteral(#name), name));                                                      \
    };
#define PUSH_TEXT(name, call) PUSH_NAMED(, name, call)
    ACCOUNT_LISTS(PUSH_OWN, PUSH_NAMED, PUSH_TEXT)
    for (const char* name : pushOrder)
        pushes.at(name)();
    pushArmies(forced);
}

void Player::pushArmies(const void* forced) {
// Both halves travel in one call, and both must be asked each time. A plain `isDue(one) ||
// isDue(two)` would skip the second when the first is due; its told copy would stay old, and the
// next push would send the group again.
#define PUSH_GROUP(group)                                                                                              \
    if (const bool haveGeneralsChanged = isDue(group##_one, m_pushed.group##_one, forced);                             \
        isDue(group##_two, m_pushed.group##_two, forced) || haveGeneralsChanged)                                       \
        sendCall("onUpgdate_jingjibd", listOf(QStringLiteral(#group), group##_one, group##_two));
    PUSH_GROUP(armygroup_1_bings)
    PUSH_GROUP(armygroup_2_bings)
    PUSH_GROUP(armygroup_3_bings)

    const auto pushSide = [&](const auto& side, auto& told, bool isEnemy) {
        // An array has the same address as its first slot, so passing `forced` on unchanged would
        // force slot 0 alone.
        for (int slot = 0; slot < battleSlotCount; ++slot) {
            // Forcing a side forces its twelve slots.
            if (isDue(side[slot], told[slot], forced == &side ? &everything : forced))
                sendCall("onBattleBingsUpdate", listOf(Veltor::BattleSlot{slot, isEnemy}.name(), side[slot]));
        }
    };
    pushSide(wufang_bings, m_pushed.wufang_bings, false);
    pushSide(difang_bings, m_pushed.difang_bings, true);
}

// Tells of one general without sending the whole list. One who is not yet in the told copy is
// appended there; unless he stands last in `bds` too, the next push finds the lists different and
// sends all of them.
void Player::pushGeneral(int number) {
    const Veltor::bd& changed = general(number);
    const auto told = std::ranges::find(m_pushed.bds, number, &Veltor::bd::index);
    (told == m_pushed.bds.end() ? m_pushed.bds.emplace_back() : *told) = changed;
    // The copy has to be current before this: a generated call opens with push(), which would
    // otherwise find this general changed and send the whole list.
    onbdUpgdate(changed);
}

void Player::sendCall(const QString& name, const QVariantList& arguments) {
    if (!m_connection)
        return;
    Veltor::MemoryStream call;
    codec::writeServerCall(call, name, arguments);
    m_connection->send("Client_onRemoteMethodCall", entityId(), call);
}

// Each argument of a row is a pair (wire type, name) here, to be spelled once as a parameter and once as a value.
#define ARGUMENT(Wire, name) (Wire, name)
#define VALUE_OF(Wire, name) name
// Puts How before each pair, so that `How (Wire, name)` expands as a macro call: the pairs (A, x)
// and (B, y) with VALUE_OF become `x, y`. The steps are numbered because a macro does not expand
// inside itself. The last step takes one more pair, so a row may have three at most.
#define SPELL(How, ...) __VA_OPT__(SPELL_1(How, __VA_ARGS__))
#define SPELL_1(How, first, ...) How first __VA_OPT__(, SPELL_2(How, __VA_ARGS__))
#define SPELL_2(How, second, ...) How second __VA_OPT__(, How __VA_ARGS__)
#define DEFINE_CALL(alias, utype, name, ...)                                                                           \
    void Player::name(SPELL(WIRE_PARAMETER, __VA_ARGS__)) {                                                            \
        push();                                                                                                        \
        sendCall(#name, listOf(SPELL(VALUE_OF, __VA_ARGS__)));                                                         \
    }
ACCOUNT_SERVER_CALLS(DEFINE_CALL, ARGUMENT)

} // namespace standin
