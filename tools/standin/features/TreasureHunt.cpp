/*
 * Moves the player round a board of twenty squares. layBoard fills the board once for a new
 * player, and each reward request pays, moves him, sets the next die and names the square he lands
 * on.
 */
#include "standin/Feature.h"
#include "tables/ItemId.h"

namespace standin {
namespace {

constexpr int squareCount = 20;
constexpr int dieFaces = 6;

void layBoard(Player& player) {
    const std::pair<const char*, int> rewards[] = {{"黄金50", 0},
                                                   {"经验书", ItemId::ExperienceBook},
                                                   {"白银200", 0},
                                                   {"钱粮矿5万", 0},
                                                   {"补天石", ItemId::MendingStone},
                                                   {"五星武将", 0},
                                                   {"星魂", ItemId::StarSoul},
                                                   {"神兽蛋", ItemId::BeastEgg}};
    // The eight rewards repeat, so square 8 has the first again and square 19 the fourth. The
    // squares are appended, so a second call would lengthen the board.
    for (int square = 0; square < squareCount; ++square) {
        const auto& [text, item] = rewards[square % std::size(rewards)];
        player.xunbaos.push_back({.content = text, .valibDate = square % 10 + 1, .data = item});
    }
    player.random_xunbaoIndex_numDice = 3;
}

void reward(Player& player, int rolled) {
    player.jifen -= 100;
    // Wraps past the last square: 18 and a roll of 5 lead to 3.
    player.xunbaoIndex = static_cast<unsigned>(player.xunbaoIndex + rolled) % squareCount;
    // The next die follows from the square alone and lies within 1 to 6: square 3 gives 15 % 6 + 1
    // = 4.
    player.random_xunbaoIndex_numDice = player.xunbaoIndex * 5 % dieFaces + 1;
    player.push(player.xunbaos);
    if (player.xunbaoIndex < std::ssize(player.xunbaos))
        player.show("获得" + player.xunbaos[player.xunbaoIndex].content);
}

const Feature treasureHunt([](Hooks& on) {
    on.newPlayer(layBoard);
    on.getXunbaoReward(reward);
});

} // namespace
} // namespace standin
