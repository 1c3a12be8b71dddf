#include "shell/ranking/RankingManage.h"

#include "shell/Screen.h"
#include "shell/rw/UIControle.h"

namespace HX {
namespace {

constexpr qsizetype longestList = 50;

struct Ranking {
    const char* panel;
    const char* event;
    std::vector<Veltor::zhandouliRanking> Account::*entries;
    int (*ownPlace)();
};

/// By `RankingManage::Kind`.
constexpr std::array<Ranking, 3> rankings{{
    {"zhandouliRankingPlane", "onZhandouliRankingsChanged", &Account::zhandouliRankings,
     RankingManage::rankOfZhandouli},
    {"huangjinRankingPlane", "onHuangjinRankingsChanged", &Account::huangjinRankings, RankingManage::rankOfHuangjin},
    {"baiyiRankingPlane", "onBaiyiRankingsChanged", &Account::baiyiRankings, RankingManage::rankOfBaiyi},
}};

int placeOrUnranked(int place) {
    return place >= 1 ? place : RankingManage::unranked;
}

} // namespace

int RankingManage::rankOfZhandouli() {
    PATCHABLE_STATIC_R(int);
    return placeOrUnranked(account()->rank_zhandouli);
}

int RankingManage::rankOfHuangjin() {
    PATCHABLE_STATIC_R(int);
    return placeOrUnranked(account()->rank_ranking_huangjin);
}

int RankingManage::rankOfBaiyi() {
    PATCHABLE_STATIC_R(int);
    return placeOrUnranked(account()->rank_ranking_baiyi);
}

void RankingManage::start() {
    PATCHABLE();
    Veltor::Event::registerOut(rankings.at(rankType).event, this, "onrankingDatasChanged");
    engine::find<RW::UIControle>()->onSwitchUI.add(this, [this] {
        if (currentPanelName() == rankings.at(rankType).panel)
            onOpened();
    });
    opensPanel(zhandouli_btn, rankings[Power].panel);
    opensPanel(huangjin_btn, rankings[Gold].panel);
    opensPanel(baiyi_btn, rankings[Silver].panel);
}

void RankingManage::onOpened() {
    const int place = rankings.at(rankType).ownPlace();
    rank_txt->setText(place == unranked ? "榜外" : base::toText(place));
    onrankingDatasChanged();
}

void RankingManage::onrankingDatasChanged() {
    PATCHABLE();
    rankingDatas = (*account()).*rankings.at(rankType).entries;
    scrollPlane->refill(shownCount() + 1);
}

int RankingManage::shownCount() const {
    return static_cast<int>(std::min<qsizetype>(std::ssize(rankingDatas), longestList));
}

} // namespace HX

#include "moc_RankingManage.cpp"
