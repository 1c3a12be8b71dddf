/*
 * Shows the last season's ranking, highest score first, under the player's own group and score.
 * Each opening of the panel reads the account again.
 */
#include "army/arena/JingjiRankingPlane.h"

#include "shell/Screen.h"

namespace HX {

void JingjiRankingPlane::start() {
    PATCHABLE();
    whenPanelOpens(this, &JingjiRankingPlane::refresh);
}

void JingjiRankingPlane::refresh() {
    // A player without a row gets the fields of a default record.
    const auto own = rankdata().value_or(Veltor::jingjiRanking());
    rank_txt->setText(base::format("上期校场：{0}", own.group));
    win_txt->setText(base::format("上期得分：{0}", own.score));
    onJingjiTargetsChanged();
    RefillCells();
}

std::optional<Veltor::jingjiRanking> JingjiRankingPlane::rankdata() const {
    PATCHABLE_R(std::optional<Veltor::jingjiRanking>);
    return ownRowIn(account()->jingjiRankings);
}

void JingjiRankingPlane::onJingjiTargetsChanged() {
    PATCHABLE();
    // This sorts the account's own list, and `datas` is a copy of the sorted result.
    sortByScore(account()->jingjiRankings);
    datas = account()->jingjiRankings;
    RefillCells();
}

} // namespace HX

#include "moc_JingjiRankingPlane.cpp"
