/*
 * Holds what the arena lists share: finding the player's own row, sorting, and refilling the
 * cells. Cells fetch their row from `datas` by number, so it must be up to date before
 * RefillCells().
 */
#include "army/arena/JingjiRanking_Base.h"

#include "shell/Screen.h"

namespace HX {

void JingjiRanking_Base::RefillCells() {
    PATCHABLE();
    scrollPlane->refill(std::ssize(datas));
}

bool JingjiRanking_Base::isOwn(const Veltor::jingjiRanking& row) {
    return row.roleId == static_cast<qint32>(account()->dbid);
}

std::optional<Veltor::jingjiRanking> JingjiRanking_Base::ownRowIn(const Rows& rows) {
    const auto own = std::ranges::find_if(rows, isOwn);
    return own == rows.end() ? std::nullopt : std::optional(*own);
}

void JingjiRanking_Base::sortByScore(Rows& rows) {
    // Being stable, the sort leaves players with equal scores in the order they came.
    std::ranges::stable_sort(rows, std::greater(), &Veltor::jingjiRanking::score);
}

} // namespace HX

#include "moc_JingjiRanking_Base.cpp"
