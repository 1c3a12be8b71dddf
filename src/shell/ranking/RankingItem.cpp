#include "shell/ranking/RankingItem.h"

#include "shell/ranking/RankingManage.h"

namespace HX {
namespace {

/// The first three places have a medal.
constexpr int medalCount = 3;

} // namespace

void RankingItem::ScrollCellIndex(int row) {
    PATCHABLE(row);
    const auto ranking = object().inParents<RankingManage>();
    // Against the whole list: one of more than fifty fills the footer's row with its fifty-first entry.
    const bool isFooter = row >= std::ssize(ranking->rankingDatas);
    content->setActive(!isFooter);
    rank100_txt->setActive(isFooter);
    if (isFooter)
        return;

    data = ranking->rankingDatas.at(row);
    rank_txt->setNumber(row + 1);
    playerName_txt->setText(data.name);
    scroce_txt->setNumber(data.zhandouli);
    jifen_txt->setNumber(data.jifen);
    rank_img->setActive(row < medalCount);
    rank_img->setSprite(sprites.value(row));
}

} // namespace HX

#include "moc_RankingItem.cpp"
