/*
 * Runs three sets of queues by one set of rules. A queue is at work while its time is above 0,
 * done when the time is 0 but a general is still named, and empty when it has been reset. assign
 * starts one, tick or finish brings its time to 0, and take empties it. Answers binds these steps
 * to one of the player's three vectors, so that training, armament and visits share them.
 */
#include "standin/Feature.h"

// The queues that generals are sent to: training, armament and the relay station's visits.
namespace standin {
namespace {

using Queues = std::vector<Veltor::timemission>;

constexpr int hour = 3600;
constexpr int finishPrice = 100;
/// One more video in the relay station's byte of `adsClick`.
constexpr int relayVideo = 1 << 8;

// Pointers, so that callers change the player's own vectors and not copies.
std::array<Queues*, 3> allQueues(Player& player) {
    return {&player.xunlianchangMissions, &player.bingbuMissions, &player.yizhanMissions};
}

void assign(Player& player, Queues& queues, int number, int general) {
    if (general <= 0)
        return player.show("请先指派武将");
    // Queues count from 1, and at() throws for one that is not open yet. The old entry is replaced
    // whole.
    queues.at(number - 1) = {.missionID = number, .time = 20 * hour, .missioner = general};
}

void finish(Player& player, Queues& queues, int number, int price = finishPrice) {
    // The general stays in the entry, so the queue counts as done and can still be collected.
    queues.at(number - 1).time = 0;
    player.baiyi -= price;
}

void take(Player& player, Queues& queues, int number) {
    queues.at(number - 1) = {};
    player.show("领取成功");
}

void openFirstQueues(Player& player) {
    // Only the first queue is open, so a request for number 2 throws in at().
    for (Queues* queues : allQueues(player))
        queues->resize(1);
}

/// Five of each kind: the first at work, the second done, the others empty.
void staffQueues(Player& player) {
    // `general` runs on across the three sets, giving 101 and 102, then 103 and 104, then 105 and
    // 106, so that nobody is in two queues.
    for (int general = 101; Queues * queues : allQueues(player)) {
        *queues = {{.missionID = 1, .time = 9 * hour, .missioner = general++},
                   {.missionID = 2, .missioner = general++}};
        queues->resize(5);
    }
}

void tick(Player& player) {
    for (Queues* queues : allQueues(player)) {
        for (Veltor::timemission& queue : *queues)
            queue.time -= queue.time > 0;
    }
}

// The member pointer is a template argument, so that the functions need no object and can be
// passed to the hooks directly.
template <Queues PlayerState::*queues>
struct Answers {
    static void select(Player& player, int number, int general) { assign(player, player.*queues, number, general); }
    static void complete(Player& player, int number) { finish(player, player.*queues, number); }
    static void collect(Player& player, int number) { take(player, player.*queues, number); }
};

const Feature staffedQueues([](Hooks& on) {
    on.newPlayer(openFirstQueues);
    on.veteran(staffQueues);
    on.everySecond(tick);

    using Training = Answers<&PlayerState::xunlianchangMissions>;
    on.select_xunlianchang(Training::select);
    on.complete_xunlianchang(Training::complete);
    on.take_xunlianchang(Training::collect);

    using Armament = Answers<&PlayerState::bingbuMissions>;
    on.select_Bingbu(Armament::select);
    // Only asks; complete_Bingbu finishes the queue and takes the silver. The price in the text
    // must match `finishPrice`.
    on.cost_complete_BingbuOf([](Player& player, int number) {
        player.oncomfirm_cancle_MSG("立即完成军备需要100白银，是否继续？", "cost_complete_BingbuOf", number);
    });
    on.complete_Bingbu(Armament::complete);
    on.take_Bingbu(Armament::collect);

    using Visits = Answers<&PlayerState::yizhanMissions>;
    on.select_Yizhan(Visits::select);
    // A free finish costs no silver but adds 256 to `adsClick`, which leaves its low byte
    // unchanged.
    on.complete_Yizhan([](Player& player, int number, int isFree) {
        finish(player, player.yizhanMissions, number, isFree ? 0 : finishPrice);
        player.adsClick += isFree ? relayVideo : 0;
    });
    on.take_Yizhan(Visits::collect);
});

} // namespace
} // namespace standin
