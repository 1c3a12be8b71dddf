/*
 * Fills the daily challenge panel each time it opens: today's ranking, the player's own row, the
 * general to be won over, and the last winners. All of it is read from the account, and nothing
 * here listens for changes while the panel is open. Places nobody has taken get made-up entries,
 * so that the item class needs no empty state.
 */
#include "army/challenge/NormalEventPlane.h"

#include "army/challenge/NormalEventItem.h"
#include "army/troops/BuduiItem.h"
#include "army/troops/GeneralLooks.h"
#include "shell/Screen.h"
#include "shell/rw/Util.h"

namespace HX {
namespace {

using Veltor::zhandouliRanking;

constexpr int winnerCount = 10;

QString namesOf(const std::vector<zhandouliRanking>& entries) {
    return RW::Util::ListToString(entries, &zhandouliRanking::name);
}

} // namespace

zhandouliRanking NormalEventPlane::Zhandouli(int ra, int rl, const QString& na, int zh, int ji) {
    PATCHABLE_STATIC_R(zhandouliRanking, ra, rl, na, zh, ji);
    return {.rank = ra, .roleId = rl, .name = na, .zhandouli = zh, .jifen = ji};
}

void NormalEventPlane::init() {
    PATCHABLE();
    showRanking();
    // Without a general for the day only the ranking is renewed; the task, the portrait and the
    // winners keep what they showed.
    if (account()->jlindex_days.empty())
        return;
    const int quarry = account()->jlindex_days.front();
    jlindex_day_txt->setText(base::format("今天挑战任务：战斗招降武将（{0}）", BuduiItem::rowDataOf(quarry).name()));
    portrait->setSprite(portraitOf(quarry));
    showWinners();
}

void NormalEventPlane::start() {
    PATCHABLE();
    whenPanelOpens(this, &NormalEventPlane::init);
}

void NormalEventPlane::showRanking() {
    for (const auto& row : normalEventItems)
        row->object().hide();
    const auto& ranking = account()->jlindex_dayRankings;
    for (int place = 0; place < std::ssize(normalEventItems); ++place) {
        // The size is tested first, as the ranking may be shorter than the rows. With three
        // entries the fourth row gets a placeholder of rank 4, and so does an entry there whose
        // strength is 0.
        const bool isTaken = place < std::ssize(ranking) && ranking[place].zhandouli > 0;
        normalEventItems[place]->init(isTaken ? ranking[place] : Zhandouli(place + 1, 0, "???", 0, 0));
    }

    // The server ends the list with the player's own entry.
    selfitem->object().setActive(!ranking.empty());
    if (!ranking.empty()) {
        const zhandouliRanking& own = ranking.back();
        selfitem->init(own.zhandouli > 0 ? own : Zhandouli(0, 0, own.name, 0, 0));
    }
}

void NormalEventPlane::showWinners() {
    const auto& ranking = account()->lastjlindex_dayRankings;
    // Entry 0 is the first place; the entries from 1 up to winnerCount are the second to the
    // tenth.
    const QString first = base::format("1）第一名：{0}", namesOf(RW::Util::subList(ranking, 0, 1)));
    lastjlindex_day_txt->setText(
        base::format("{0}\n2）第二至十名：{1}", first, namesOf(RW::Util::subList(ranking, 1, winnerCount))));
    base::log::info(namesOf(ranking));
}

} // namespace HX

#include "moc_NormalEventPlane.cpp"
