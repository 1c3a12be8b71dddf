/*
 * Works out from the account what the city's queue rows and headers show, and asks before an
 * upgrade is finished for silver. The functions keep no state of their own, so each call reflects
 * the account as it stands.
 */
#include "city/queues/Queues.h"

#include "city/affairs/NeizhengSkill.h"
#include "city/welfare/FuliManage.h"
#include "shell/Screen.h"
#include "shell/dialogs/Comfirm_cacle_MSG.h"
#include "shell/rw/AutoScale.h"

namespace HX {
namespace {

constexpr int ratingPerTeam = 10;
constexpr int levelsPerPriceStep = 10;
constexpr int silverPerPriceStep = 100;

} // namespace

Veltor::timemission entryOf(Building building) {
    const int number = qToUnderlying(building);
    const Missions& entries = account()->jiansheMissions;
    // Buildings count from 1 and entries from 0. A building beyond the end of the list gets a
    // blank entry that still carries its number.
    return number <= std::ssize(entries) ? entries.at(number - 1) : Veltor::timemission{.missionID = number};
}

QString demandText(const QString& caption, int needed, int held) {
    const QString text = caption + base::toText(needed);
    // Holding exactly the needed amount is enough and stays uncoloured.
    return held < needed ? RW::colored(RW::AutoScale::red_3, text) : text;
}

QString upgradeTeamsText(int running) {
    return base::format("升级队伍{0}/{1}", running, FuliManage::instanse()->isyueka() ? 2 : 1);
}

int busyCountOf(const Missions& missions) {
    // A queue whose time has run out still counts as taken while it holds a mission number.
    const auto isBusy = [](const Veltor::timemission& mission) { return mission.time > 0 || mission.missionID > 0; };
    return static_cast<int>(std::ranges::count_if(missions, isBusy));
}

int militaryTeams() {
    // Rounded down: a rating of 29 gives 2 teams, and one below 10 gives none.
    return account()->junshi / ratingPerTeam;
}

void confirmInCity(const QString& question, std::function<void()> onOk) {
    engine::find<NeizhengSkill>()->comfirm_Cacle_MSG->init(question)->add(std::move(onOk));
}

void confirmPaidFinish(int level, std::function<void()> finish) {
    // Levels 0 to 9 cost 100, 10 to 19 cost 200, and so on: level 25 gives (2 + 1) * 100 = 300.
    const int price = (level / levelsPerPriceStep + 1) * silverPerPriceStep;
    confirmInCity(base::format("是否立即完成？消耗{0}白银", price), std::move(finish));
}

} // namespace HX
