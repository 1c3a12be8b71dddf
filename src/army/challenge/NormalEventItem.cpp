#include "army/challenge/NormalEventItem.h"

namespace HX {

void NormalEventItem::init(const Veltor::zhandouliRanking& entry) {
    PATCHABLE(entry);
    object().show();
    rank_text->setText(entry.rank > 0 ? QString::number(entry.rank) : "???");
    playername_text->setText(entry.name);
    score_text->setNumber(entry.zhandouli);
}

} // namespace HX

#include "moc_NormalEventItem.cpp"
