/*
 * Turns an expedition's records into a progress bar, a finished flag and a log. A record's fields
 * change their meaning with its kind, so logOf hands each to the reader for that kind. progressAt
 * goes by the clock and the first record alone, whereas isOver waits for the server's last record;
 * the two can therefore disagree for a while.
 */
#include "army/expedition/Journey.h"

#include "base/Numbers.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/Util.h"
#include "tables/Generals.h"
#include "tables/Items.h"

namespace HX::journey {
namespace {

using Excel::Generals;
using Excel::Items;
using RW::AutoScale;
using RW::colored;
using RW::Util;
using Veltor::timemission;

/// What a record tells, by its `missionID`.
enum Kind { State, Talent, Find };

/// For each map that the squad takes along.
constexpr qint64 secondsPerLeg = 3600;
// One caption per leg; their number also tells progressAt when the journey ends.
constexpr std::array legCaptions{"{0}(前往藏宝图目的地)", "{0}(探索目的地)", "{0}(返回主城)"};

/// By a state record's `level`: the start of each leg, then the homecoming.
constexpr std::array stateLines{
    "远征队正在前往藏宝图目的地。",
    "远征队已抵达藏宝图指引目的地。",
    "宝藏探索完毕，远征队正在返回主城。",
    "远征队已进入主城。(请领取奖励)",
};
constexpr int homeState = stateLines.size() - 1;

/// The server may know rows that this client does not.
template <class Table>
bool isKnown(int number) {
    return base::isWithin(number, 1, Table::rowCount());
}

template <class Table>
QString nameIn(int number) {
    // An unknown number gives question marks instead of a lookup that has no row.
    return isKnown<Table>(number) ? Table::row(number).name() : "???";
}

QStringList stateOf(const timemission& record) {
    // A state outside the known lines yields no text, and at is never reached with it.
    return base::isWithin(record.level, 0, homeState) ? QStringList{stateLines.at(record.level)} : QStringList();
}

// Here time is the talent, level packs the one or two generals who recruit him, and a missioner
// above 0 means that he joined.
QStringList talentOf(const timemission& record) {
    constexpr int recruiterBits = 16;
    const QString talent = nameIn<Generals>(record.time);
    const int star = isKnown<Generals>(record.time) ? Generals::row(record.time).baseStar() : 0;
    const QString first = nameIn<Generals>(record.level & Util::byte16);
    // The higher bits hold the second recruiter: 131075 is 2 * 65536 + 3, so the shift gives 2. A
    // 0 means that the first went alone, and the outcome is then his.
    const int second = record.level >> recruiterBits;
    const bool hasJoined = record.missioner > 0;

    QString attempt;
    if (second > 0) {
        attempt = base::format(hasJoined ? "{0}前往招揽，没有成功。{1}再三邀请，终于说服了{2}。"
                                         : "{0}前往招揽，没有成功。{1}再三邀请，仍说服不了{2}。",
                               first, nameIn<Generals>(second), talent);
    } else {
        attempt = base::format(hasJoined ? "{0}前往招揽,成功劝说{1}加入了你的势力。" : "{0}前往招揽，没有成功说服{1}。",
                               first, talent);
    }
    return {base::format("远征队前行途中遇到了人才（{0}星{1}）", Util::numToChinese(star), talent),
            attempt +
                (hasJoined ? colored(AutoScale::green_1, "招揽成功了") : colored(AutoScale::red_1, "招揽失败了"))};
}

// Here time is the general who finds something, level the item, and missioner a second item if it
// is above 0.
QStringList findOf(const timemission& record) {
    QStringList lines{base::format("远征队的{0}在附近发现了({1})", nameIn<Generals>(record.time),
                                   colored(AutoScale::green_1, nameIn<Items>(record.level)))};
    if (record.missioner > 0)
        lines += base::format("仔细一看，发现了({0})", colored(AutoScale::green_3, nameIn<Items>(record.missioner)));
    return lines;
}

} // namespace

Progress progressAt(const timemission& first, qint64 now) {
    const qint64 start = first.time;
    const qint64 maps = first.missioner;
    // A device whose clock is behind the start waits at the beginning of the first leg.
    const qint64 elapsed = maps == 0 ? 0 : std::max<qint64>(0, (now - start) / maps);
    const qint64 leg = elapsed / secondsPerLeg;
    if (leg >= std::ssize(legCaptions))
        return {"到达主城", 1};
    // Back in real seconds: in the same example leg 1 ends at 2 * 3600 * 2 = 14400, so 5400
    // remain.
    const qint64 remaining = start + (leg + 1) * secondsPerLeg * maps - now;
    return {base::format(legCaptions.at(leg), base::formatDuration(remaining)),
            static_cast<float>(elapsed % secondsPerLeg) / secondsPerLeg};
}

bool isOver(const std::vector<timemission>& records) {
    // The test for emptiness must come first, since back() on an empty vector is undefined.
    return !records.empty() && records.back().missionID == State && records.back().level == homeState;
}

QStringList logOf(const std::vector<timemission>& records) {
    QStringList lines;
    for (const timemission& record : records) {
        // Kinds beyond the known ones are left out together with their empty line.
        if (record.missionID > Find)
            continue;
        lines += record.missionID == Find     ? findOf(record)
                 : record.missionID == Talent ? talentOf(record)
                                              : stateOf(record);
        lines += QString();
    }
    return lines;
}

} // namespace HX::journey
