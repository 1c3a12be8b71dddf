/*
 * Fills a player's three ranking lists with made-up rivals. A new player gets lists that leave him
 * out, built on fixed scores. For a veteran the fields for place and score are set first, because
 * ranking() then reads them back to put him among the rivals.
 */
#include "standin/Feature.h"

namespace standin {
namespace {

constexpr std::array rivals{"卧龙先生", "江东小霸王", "西凉铁骑", "常山义士",
                            "颍川谋主", "河北名门",   "锦帆游侠", "汉中师君"};
constexpr int firstRivalId = 5000;

/// `count` entries whose scores fall evenly, with the player at `place` unless that is 0.
std::vector<Veltor::zhandouliRanking> ranking(const Player& player, int count, int place, int ownScore) {
    // With place 2 and 36'000 the step is 600, so rank 1 has 36'600 and rank 5 has 34'200. With
    // place 0 the last rank still lies one step above `ownScore`.
    const int step = ownScore / 60;
    std::vector<Veltor::zhandouliRanking> entries;
    for (int rank = 1; rank <= count; ++rank) {
        const int score = ownScore + ((place > 0 ? place : count + 1) - rank) * step;
        entries.push_back({rank, firstRivalId + rank, rivals[(rank + count) % rivals.size()], score, 6000 / rank});
    }
    // Replaces the rival made for this rank, whose score is the same. A `place` beyond `count`
    // makes at() throw.
    if (place > 0)
        entries.at(place - 1) = {place, static_cast<int>(player.dbid), player.playername, ownScore, player.jifen};
    return entries;
}

void seedRivals(Player& player) {
    player.zhandouliRankings = ranking(player, 50, 0, 120'000);
    player.huangjinRankings = ranking(player, 5, 0, 12'000);
    player.baiyiRankings = ranking(player, 50, 0, 54'000);
}

void seedRankings(Player& player) {
    player.rank_zhandouli = 7;
    player.rank_ranking_huangjin = 2;
    player.ranking_huangjin = 36'000;
    player.ranking_baiyi = 54'000;
    player.zhandouliRankings = ranking(player, 60, player.rank_zhandouli, player.zhandouli);
    player.huangjinRankings = ranking(player, 5, player.rank_ranking_huangjin, player.ranking_huangjin);
    player.baiyiRankings = ranking(player, 50, player.rank_ranking_baiyi, player.ranking_baiyi);
}

const Feature rankings([](Hooks& on) {
    on.newPlayer(seedRivals);
    on.veteran(seedRankings);
});

} // namespace
} // namespace standin
