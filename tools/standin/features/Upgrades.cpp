/*
 * Raises levels after a wait, for buildings and policies alike. building() and policies() wrap the
 * player's own fields in Upgrade objects, and starting, ticking and finishing early all act
 * through these. A level rises only in advance, at the moment the time reaches 0. foundCity must
 * run before developCity, which sets levels on the entries it made.
 */
#include "standin/Feature.h"
#include "tables/Buildings.h"

// The upgrades of the city's buildings and of its policies.
namespace standin {
namespace {

constexpr int hour = 3600;
constexpr int finishPrice = 100;
constexpr int lastWarPolicy = 3;

/// A level, and the seconds that its running upgrade has left.
struct Upgrade {
    // References into the player, which is why the const methods can change them. Don't keep an
    // Upgrade beyond a change in the size of `jiansheMissions`.
    int& level;
    int& time;

    // The wait grows with the level: from level 3 to 4 it is 20 hours.
    void start() const { time = (level + 1) * 5 * hour; }
    void advance(int seconds) const {
        // Without this, an idle upgrade would gain a level on each tick, since its time is 0
        // already.
        if (time <= 0)
            return;
        time = std::max(0, time - seconds);
        level += time == 0;
    }
};

Upgrade building(Player& player, int number) {
    // Looks up by position, so it relies on the table listing the buildings by number from 1
    // without gaps.
    Veltor::timemission& entry = player.jiansheMissions.at(number - 1);
    return {entry.level, entry.time};
}

// The order gives the policies their numbers, 1 to 6. The first three must stay the `zhanbei`
// ones, as `lastWarPolicy` divides the groups there.
std::vector<Upgrade> policies(Player& player) {
    return {{player.zhanbei_liangshi_level, player.zhanbei_liangshi_time},
            {player.zhanbei_tiekuang_level, player.zhanbei_tiekuang_time},
            {player.zhanbei_jinqian_level, player.zhanbei_jinqian_time},
            {player.qianghua_zhaoJian_level, player.qianghua_zhaoJian_time},
            {player.qianghua_tiekuang_level, player.qianghua_tiekuang_time},
            {player.qianghua_liangshi_level, player.qianghua_liangshi_time}};
}

void foundCity(Player& player) {
    for (const Excel::BuildingRow& row : Excel::Buildings::rows())
        player.jiansheMissions.push_back({.missionID = row.number()});
}

void developCity(Player& player) {
    for (Veltor::timemission& entry : player.jiansheMissions)
        entry.level = 8 + 3 * entry.missionID;
    building(player, 2).time = 30 * hour;
    // The six policies get levels 6, 14, 22, 30, 38 and 46.
    for (int level = 6; const Upgrade& policy : policies(player))
        policy.level = std::exchange(level, level + 8);
    player.zhanbei_tiekuang_time = 20 * hour;
    player.neizheng_zhanbei_isuse = 1;
    // Numbered across both groups, so 5 is the second of the `qianghua` policies.
    player.neizheng_qianghua_isuse = 5;
}

void tick(Player& player) {
    for (Veltor::timemission& entry : player.jiansheMissions)
        Upgrade{entry.level, entry.time}.advance(1);
    for (const Upgrade& policy : policies(player))
        policy.advance(1);
}

void finish(Player& player, const Upgrade& upgrade) {
    player.baiyi -= finishPrice;
    // Advancing by all the time left ends the upgrade by the same path as the last tick, so the
    // level rises once.
    upgrade.advance(upgrade.time);
}

const Feature upgrades([](Hooks& on) {
    on.newPlayer(foundCity);
    on.veteran(developCity);
    on.everySecond(tick);

    on.upgrade_JiansheSkill_skill([](Player& player, int number) { building(player, number).start(); });
    on.complete_JiansheSkill_skill([](Player& player, int number) { finish(player, building(player, number)); });
    on.setxunlianchangLevel([](Player& player, int level) {
        player._xunlianchangLevel = level;
        player.push(player.jiansheMissions);
    });

    on.upgrade_neizheng_skill([](Player& player, int number) { policies(player).at(number - 1).start(); });
    on.complete_neizheng_skill([](Player& player, int number) { finish(player, policies(player).at(number - 1)); });
    // One policy of each group is in use at a time; choosing 5 leaves the choice among 1 to 3 as
    // it was.
    on.select_neizheng_skill_use([](Player& player, int number) {
        (number <= lastWarPolicy ? player.neizheng_zhanbei_isuse : player.neizheng_qianghua_isuse) = number;
    });
});

} // namespace
} // namespace standin
