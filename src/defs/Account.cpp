/*
 * Answers questions about the player from the state that the server pushes, and announces changes
 * of it on the event bus. The queries search the lists afresh at each call and return copies, so a
 * result does not follow later pushes. A general is known by his number throughout, and his duties
 * are gathered from the battle slots, the mission lists and the army lists.
 */
#include "defs/Account.h"

#include "base/Error.h"
#include "base/Text.h"
#include "base/Variant.h"
#include "defs/BattleSlot.h"
#include "net/events/Event.h"

#include <algorithm>
#include <bit>
#include <span>

using namespace Veltor;

namespace {

constexpr int maxLowSkillLevel = 100;
constexpr int maxHighSkillLevel = 150;

/// The first beast slot opens at this level of the player, and another with every ten levels more.
constexpr int firstBeastLevel = 30;
constexpr int levelsPerBeast = 10;

bool isOnMission(const std::vector<timemission>& missions, int general) {
    return std::ranges::find(missions, general, &timemission::missioner) != missions.end();
}

/// The words of packed positions that end an army list may well equal a general's number.
bool isInArmy(const std::vector<int>& army, int general) {
    // Only the first twelve entries are generals. The `min` keeps the span within a list that is
    // shorter than that.
    const auto generals = std::span(army).first(std::min<size_t>(army.size(), Account::battleSlotCount));
    return std::ranges::find(generals, general) != generals.end();
}

} // namespace

SCRIPT_CLASS(Account)

void Account::__init__() {
    // The base goes first, so that listeners to "Accountinit" find its part already set up.
    // Accounts that are not the player's own announce nothing.
    AccountBase::__init__();
    if (isPlayer())
        Event::fireOut("Accountinit");
}

#define NO_HOOK(...)
// Writes one hook for each property that has one. The hook ignores its argument and fires the
// event without a value, so listeners read the account. The header declares the overrides from the
// same list, which keeps the two in step.
#define ANNOUNCE(alias, utype, Wire, name, first, hook, event)                                                         \
    void Account::hook(const Wire::Value&) {                                                                           \
        Event::fireOut(event);                                                                                         \
    }
ACCOUNT_PROPERTIES(NO_HOOK, ANNOUNCE)

base::Maybe<bd> Account::getBDof(int jlindex) const {
    const auto found = std::ranges::find(bds, jlindex, &bd::index);
    return found == bds.end() ? base::Maybe<bd>() : *found;
}

QVariant Account::getBDof(const QVariant& jlindex) const {
    // The detour over `std::optional` is what lets a missing general reach scripts as nil.
    return base::toVariant<std::optional<bd>>(getBDof(base::fromVariant<int>(jlindex)));
}

bd Account::getBDbyname(const QString& name) const {
    const auto slot = BattleSlot::named(name);
    if (!slot)
        throw base::Error(base::format("there is no battle slot \"{0}\"", name));
    return base::at(slot->isEnemy ? difang_bings : wufang_bings, slot->index);
}

bool Account::ismaxlevel(int jlindex) const {
    const auto general = getBDof(jlindex);
    if (!general)
        throw base::Error(base::format("the player has no general {0}", jlindex));
    const auto areAt = [](int maxLevel, const auto&... skills) {
        // A skill with `num` below 1 is one the general lacks, and it counts as done. So a general
        // with no skills at all is at the maximum.
        return ((skills.num < 1 || skills.level >= maxLevel) && ...);
    };
    return areAt(maxLowSkillLevel, general->st3, general->st4, general->st5, general->st6) &&
           areAt(maxHighSkillLevel, general->st7, general->st8);
}

// The duties are tested independently, so several bits can be set: in formation and in training
// gives 1 + 2 = 3. An empty battle slot holds general 0, so asking about number 0 reports him in
// formation while any slot is empty.
int Account::isbusyOf(int jlindex) const {
    const auto bit = [](Duty duty, bool hasIt) { return hasIt ? duty : 0; };
    return bit(InFormation, isInArmy(allbing_chuzhan(), jlindex)) | bit(Training, isxunlianOf(jlindex)) |
           bit(Armament, isBingbuOf(jlindex)) | bit(RelayStation, isYizhanOf(jlindex)) |
           bit(Transport, isInArmy(yunshu_bings, jlindex)) | bit(Expedition, isInArmy(yuanZheng_bings, jlindex));
}

int Account::busyOf(int jlindex) const {
    // Taken from the highest bit, 32, which gives 6 positions. A new last duty must replace
    // `Expedition` here, or it is not looked at.
    constexpr int dutyCount = std::bit_width(unsigned{Expedition});
    const int duties = isbusyOf(jlindex);
    for (int pos = 0; pos < dutyCount; ++pos) {
        // The lowest bit wins: duties of 10, training and the relay station, give 2. The test goes
        // through `bitOf` so that a patch of it takes effect here.
        if (bitOf(duties, pos) > 0)
            return pos + 1;
    }
    return 0;
}

bool Account::isxunlianOf(int jlindex) const {
    return isOnMission(xunlianchangMissions, jlindex);
}

bool Account::isBingbuOf(int jlindex) const {
    return isOnMission(bingbuMissions, jlindex);
}

bool Account::isYizhanOf(int jlindex) const {
    return isOnMission(yizhanMissions, jlindex);
}

int Account::bag_numOf(int index, int index2, int index3) const {
    int sum = 0;
    for (const bagitem& stack : bagitems) {
        if (stack.index == index && stack.index_2 == index2 && stack.index_3 == index3)
            sum += stack.num;
    }
    return sum;
}

std::vector<jingjibd> Account::army_bings_one_Of(int value) const {
    // The array holds pointers, so only the chosen group is copied. Groups count from 1, hence the
    // `value - 1`.
    return *base::at(std::array{&armygroup_1_bings_one, &armygroup_2_bings_one, &armygroup_3_bings_one}, value - 1);
}

v2 Account::army_bings_two_Of(int value) const {
    return *base::at(std::array{&armygroup_1_bings_two, &armygroup_2_bings_two, &armygroup_3_bings_two}, value - 1);
}

std::vector<int> Account::allbing_chuzhan() const {
    // The result keeps the order of the slots and has a 0 for each empty one, so its size is not
    // the number of generals.
    std::vector<int> generals(wufang_bings.size());
    std::ranges::transform(wufang_bings, generals.begin(), &bd::index);
    return generals;
}

int Account::specialEventsTimes() const {
    return static_cast<int>(std::ranges::count_if(specialEvents, [](const auto& event) { return event.time > 0; }));
}

std::vector<mythzb> Account::playermythzbs() const {
    // The order matters, because slots open from the front.
    std::vector<mythzb> beasts{qinglong, baihu, xuanwu, zhuque, qilin};
    // Level 30 opens one slot, 47 opens (47 - 30) / 10 + 1 = 2, and 70 opens all five. Lower
    // levels need their own case: division rounds towards zero, so level 25 would otherwise open
    // one.
    const int opened = level < firstBeastLevel ? 0 : (level - firstBeastLevel) / levelsPerBeast + 1;
    // Above level 79 the formula exceeds five, and without the `min` the list would grow by blank
    // beasts.
    beasts.resize(std::min<size_t>(beasts.size(), opened));
    return beasts;
}

#include "moc_Account.cpp"
