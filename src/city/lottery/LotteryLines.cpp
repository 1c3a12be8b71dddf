/*
 * Builds two texts from the same list of wins. Both first drop the records whose item has no row
 * in the prize table, because the later steps look that row up unguarded. `winnersByDay` then
 * groups by day, winner and prize, while `rarePrizes` walks the prize table and gathers the
 * winners of each rare item.
 */
#include "city/lottery/LotteryLines.h"

#include "base/Error.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/AutoScale.h"
#include "tables/Items.h"
#include "tables/LotteryPrizes.h"

namespace HX::lottery {
namespace {

using Win = Wins::value_type;
using RW::AutoScale;

// Works on its own copy, so the caller's records stay whole.
Wins withKnownPrizes(Wins wins) {
    std::erase_if(wins, [](const Win& win) {
        return !base::guarded("lottery record", [&] { Excel::LotteryPrizes::rowOfItem(win.zhandouli); });
    });
    return wins;
}

bool isRare(const Win& win) {
    return Excel::LotteryPrizes::rowOfItem(win.zhandouli).isRare();
}

QDate dayOf(const Win& win) {
    return MainUIData::fromTimedelta(win.jifen).date();
}

/// The wins that share a key, in the order in which the keys first appear.
template <class KeyOf>
std::vector<Wins> groupedBy(const Wins& wins, KeyOf keyOf) {
    std::vector<Wins> groups;
    // Maps a key to its group's index, since walking the map itself would sort by key. Keys B, A,
    // B give the groups [B, B] and [A].
    std::map<std::remove_cvref_t<std::invoke_result_t<KeyOf, const Win&>>, size_t> places;
    for (const Win& win : wins) {
        // For a known key `try_emplace` keeps the old index; for a new one the current size is the
        // index of the group appended next.
        const auto [place, isNew] = places.try_emplace(std::invoke(keyOf, win), groups.size());
        if (isNew)
            groups.emplace_back();
        groups[place->second].push_back(win);
    }
    return groups;
}

QString winnerLine(const Wins& ofWinner) {
    QStringList prizes;
    for (const Wins& ofPrize : groupedBy(ofWinner, &Win::zhandouli)) {
        // A single win gets no count, three of the same prize get X3.
        const QString count = ofPrize.size() > 1 ? base::format("X{0}", ofPrize.size()) : QString();
        const QString prize = Excel::Items::row(ofPrize.front().zhandouli).name() + count;
        prizes.append(isRare(ofPrize.front()) ? RW::colored(AutoScale::green_2, prize) : prize);
    }
    return base::format("{0} 获得了 ({1})", ofWinner.front().name, prizes.join(u','));
}

QString prizeLine(const Excel::LotteryPrizeRow& prize, const QStringList& winners) {
    const QString line = base::format("({0}{1}/{2})<获得者>{3}", Excel::Items::row(prize.item()).name(), winners.size(),
                                      prize.winLimit(), winners.isEmpty() ? "?????" : winners.join(u','));
    // The limit is tested first, so a prize won 5 times out of 5 is red, not yellow. One without
    // winners keeps the default colour.
    if (winners.size() >= prize.winLimit())
        return RW::colored(AutoScale::red_3, line);
    return winners.isEmpty() ? line : RW::colored(AutoScale::yellow_3, line);
}

} // namespace

QStringList winnersByDay(const Wins& wins) {
    constexpr int blanksBetweenDays = 13;
    QStringList lines;
    // The groups hold copies, so they outlive the filtered list, which is a temporary.
    for (const Wins& ofDay : groupedBy(withKnownPrizes(wins), dayOf)) {
        const QString date = dayOf(ofDay.front()).toString(u"yyyy年MM月dd日");
        lines.append(RW::colored(AutoScale::green_1,
                                 base::format("{0}(稀有奖品{1})", date, std::ranges::count_if(ofDay, isRare))));
        for (const Wins& ofWinner : groupedBy(ofDay, &Win::name))
            lines.append(winnerLine(ofWinner));
        lines.append(QString(blanksBetweenDays, u' '));
    }
    return lines;
}

QStringList rarePrizes(const Wins& wins) {
    std::map<int, QStringList> winnersOf;
    for (const Win& win : withKnownPrizes(wins))
        winnersOf[win.zhandouli].append(win.name);
    QStringList lines;
    for (const auto& prize : Excel::LotteryPrizes::rows()) {
        // `winnersOf[...]` yields an empty list for a prize that nobody has won, so that prize
        // still gets its line. A name stands there once per win, as the length of the list is the
        // number of wins.
        if (prize.isRare())
            lines.append(prizeLine(prize, winnersOf[prize.item()]));
    }
    return lines;
}

} // namespace HX::lottery
