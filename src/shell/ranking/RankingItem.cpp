#include "shell/ranking/RankingItem.h"

#include "shell/ranking/RankingManage.h"

namespace HX {

void RankingItem::ScrollCellIndex(int row) {
    PATCHABLE(row);
    const auto ranking = object().inParents<RankingManage>();
    const bool isFooter = row >= ranking->shownCount();
    content->setActive(!isFooter);
    rank100_txt->setActive(isFooter);
    if (isFooter)
        return;

    data = ranking->rankingDatas.at(row);
    rank_txt->setNumber(row + 1);
    playerName_txt->setText(data.name);
    scroce_txt->setNumber(data.zhandouli);
    jifen_txt->setNumber(data.jifen);
    rank_img->setActive(row < sprites.size());
    rank_img->setSprite(sprites.value(row));
}

} // namespace HX

#include "moc_RankingItem.cpp"
