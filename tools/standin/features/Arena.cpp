// One endless arena season against a fixed field.

#include "standin/Feature.h"

namespace standin {
namespace {

constexpr int firstRivalId = 9004;
constexpr int group = 3;
constexpr int pointsPerBout = 10;
constexpr std::array rivals{"江东小霸王", "卧龙岗主", "西凉铁骑", "常山少年", "白马义从",
                            "南阳布衣",   "河北名士", "荆襄游侠", "汉中太守"};

// The player's own row comes first, then the nine rivals in table order with ids 9004 to 9012. The
// rows are not sorted by score.
std::vector<Veltor::jingjiRanking> field(const Player& player, int ownScore, int stride) {
    std::vector<Veltor::jingjiRanking> rows{{static_cast<int>(player.dbid), player.playername, group, ownScore}};
    // Multiplying by `stride` modulo 23 scatters the scores without randomness. With stride 5 the
    // first rival gets 5 * 10 = 50 and the fifth 25 % 23 * 10 = 20. As 23 is prime, the nine
    // scores differ and none is 0.
    for (int rival = 0; rival < std::ssize(rivals); ++rival)
        rows.push_back({firstRivalId + rival, rivals.at(rival), group, (rival + 1) * stride % 23 * pointsPerBout});
    return rows;
}

// The targets start the player at 0 because `attack` adds to that row. The rankings keep their
// fixed 180.
void seedArena(Player& player) {
    player.jingjiTargets = field(player, 0, 5);
    player.jingjiRankings = field(player, 180, 7);
}

// `army` holds one general number per battle slot, followed by two position values. A shorter list
// makes `at` throw. Values are copied, so later changes to a general do not reach the snapshot.
void takeSnapshot(Player& player, const std::vector<int>& army, std::vector<Veltor::jingjibd>& generals,
                  Veltor::v2& positions) {
    // Signing up again replaces the old snapshot instead of adding to it.
    generals.clear();
    for (int slot = 0; slot < Player::battleSlotCount; ++slot) {
        const Veltor::bd g = army.at(slot) > 0 ? player.general(army.at(slot)) : Veltor::bd();
        generals.push_back({g.index, g.level, g.maxStar, g.zbw, g.zbs, g.jlw, g.jls, g.jlbw, g.jlzq});
    }
    positions = {army.at(Player::battleSlotCount), army.at(Player::battleSlotCount + 1)};
}

void signUp(Player& player, const std::vector<int>& first, const std::vector<int>& second,
            const std::vector<int>& third) {
    takeSnapshot(player, first, player.armygroup_1_bings_one, player.armygroup_1_bings_two);
    takeSnapshot(player, second, player.armygroup_2_bings_one, player.armygroup_2_bings_two);
    takeSnapshot(player, third, player.armygroup_3_bings_one, player.armygroup_3_bings_two);
    player.isjingji = 1;
    player.show("报名成功");
}

/// The low three bits of the opponent's id decide the three bouts.
void attack(Player& player, int roleId) {
    // Each set bit is a won bout. Id 9006 ends in 110, so it gives two wins and 20 points; 9008
    // ends in 000 and gives none.
    const unsigned bouts = roleId & 0b111;
    // The list is flat: each attack adds two entries, the opponent's id and then the bouts.
    player.jingjiTargeted.insert(player.jingjiTargeted.end(), {roleId, static_cast<int>(bouts)});
    for (Veltor::jingjiRanking& row : player.jingjiTargets) {
        if (row.roleId == static_cast<int>(player.dbid))
            row.score += std::popcount(bouts) * pointsPerBout;
    }
    player.onUpgdate_ints("jingjiTargeted", player.jingjiTargeted);
    player.setCurrentUIByName("jingjiTargetsPlane");
}

const Feature arena([](Hooks& on) {
    on.veteran(seedArena);
    on.setJingji(signUp);
    on.attackArmyOf(attack);
    on.setAutoJingji([](Player& player, int isOn) { player.isautoJingji = isOn; });
});

} // namespace
} // namespace standin
