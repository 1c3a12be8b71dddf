/*
 * Runs the transport of goods: offers, journeys, scouting and raids. Offers and travelling convoys
 * share the list `yunshus`, and the three offers must stay at its front, because `refresh` and
 * `dispatch` find them by index. New convoys are therefore added at the end. `dispatch` pays for
 * the cargo and sends a copy of the offer, `raid` lowers what will arrive, and `take` pays out the
 * reward and removes the convoy.
 */
#include "base/Text.h"
#include "standin/Feature.h"

namespace standin {
namespace {

using Veltor::yunshu;

constexpr int gradeCount = 3;
constexpr int price = 100;
/// Far shorter than the offers say, so that a journey can be watched to its end.
constexpr int journeySeconds = 60;
// What one video adds to `adsClick`.
constexpr int refreshVideo = 1 << 16;
// Each kind of video is counted in its own bits of one number. The refreshes have eight bits below
// this one, so 255 of them fit before they would spill into the scouting count.
constexpr int scoutingVideo = 1 << 24;

// Types count from 1 to 3, and others make `at` throw. The result is a reference, so callers add
// and subtract in place.
int& stockOf(Player& player, int type) {
    return *std::array{&player.liangshi, &player.tiekuang, &player.jinqian}.at(type - 1);
}

/// `grade` counts from 1.
yunshu offer(int grade, int type) {
    // Grade 2 with type 1 gives (100 + 10) * 10,000 = 1,100,000 goods and a reward of 40 + 2 = 42.
    // Start and end are equal until a raid lowers the end.
    const Veltor::yunshudata cargo{type, (grade * 50 + type * 10) * 10'000, grade * 20 + type * 2};
    return {.start = cargo, .end = cargo, .level = grade};
}

/// On its way, a convoy's grade counts from 0.
yunshu sendOff(yunshu convoy, int owner, const QString& name, int power, int arrival) {
    return {owner, name, convoy.start, convoy.end, convoy.level - 1, power, arrival, {}};
}

void raid(yunshu& convoy, const QString& raider) {
    // Loot is a tenth of the starting cargo, not of what is left, so every raid on a convoy takes
    // the same amount. From 1,100,000 goods it takes 110,000, reported as 11W, and a reward of 42
    // drops by 4 to 38.
    const int loot = convoy.start.num / 10;
    convoy.end.num -= loot;
    convoy.end.reward -= convoy.start.reward / 10;
    convoy.lueduodatas.push_back(base::format("{0}<color=#8089f6>成功掠夺了</color>{1}W物资", raider, loot / 10'000));
}

// Gives the owner's first convoy. When there is none, the index equals the size of the list and
// `at` throws. The reference holds only until the list grows or shrinks.
yunshu& convoyOf(Player& player, quint64 owner) {
    const auto found = std::ranges::find(player.yunshus, static_cast<int>(owner), &yunshu::roleId);
    return player.yunshus.at(found - player.yunshus.begin());
}

void makeOffers(Player& player) {
    for (int grade = 1; grade <= gradeCount; ++grade)
        player.yunshus.push_back(offer(grade, grade));
}

void sendStrangers(Player& player) {
    for (int i = 0; const char* name : {"江东小霸王", "西凉铁骑", "卧龙岗主", "常山赵四", "河北义士", "南中蛮王"}) {
        // The grade runs 1, 2, 3 and starts over, while the type rises with every second convoy:
        // the fifth, with i = 4, has grade 2 and type 3.
        yunshu convoy = sendOff(offer(i % gradeCount + 1, i / 2 + 1), 2001 + i, name, 90'000 + i * 21'370,
                                player.servertime + 3000 + i * 1450);
        // The six convoys have been raided 0, 1, 2, 3, 0 and 1 times.
        for (int raids = 0; raids < i % 4; ++raids)
            raid(convoy, "黑山贼");
        player.yunshus.push_back(convoy);
        ++i;
    }
}

// A video pays for any grade. Otherwise grade 1 uses up a free refresh, grade 2 costs `baiyi` and
// grade 3 `huangjin`.
void refresh(Player& player, int grade, int afterVideo) {
    if (afterVideo)
        player.adsClick += refreshVideo;
    else if (grade == 1)
        ++player.yunshu_timeStamp_1_refesh_free;
    else
        (grade == gradeCount ? player.huangjin : player.baiyi) -= price;
    yunshu& old = player.yunshus.at(grade - 1);
    // The type moves on in a circle, 1 to 2 to 3 and back to 1, so a refresh always changes the
    // goods.
    old = offer(grade, old.start.type % 3 + 1);
}

void dispatch(Player& player, int slot, const std::vector<int>& army) {
    yunshu convoy = sendOff(player.yunshus.at(slot), static_cast<int>(player.dbid), player.playername, player.zhandouli,
                            player.servertime + journeySeconds);
    // The full starting cargo is paid. The raid that follows lowers only what arrives.
    stockOf(player, convoy.start.type) -= convoy.start.num;
    raid(convoy, "黑山贼");
    player.yunshus.push_back(convoy);
    player.yunshu_bings = army;
    ++player.timeOfyunshu;
    player.addBattleText("货车已启程");
}

void take(Player& player, int /*slot*/) {
    // The reward is read before the erase, which would leave a reference to the convoy dangling.
    const int reward = convoyOf(player, player.dbid).end.reward;
    // `cmp_equal` compares the signed role id with the unsigned `dbid` by value, without
    // converting the sign away.
    std::erase_if(player.yunshus, [&](const yunshu& convoy) { return std::cmp_equal(convoy.roleId, player.dbid); });
    player.yunshu_bings.clear();
    player.jingongdian += reward;
    player.show(base::format("获得{0}进贡点", reward));
}

void scout(Player& player, quint64 owner, int afterVideo) {
    const yunshu& convoy = convoyOf(player, owner);
    if (afterVideo)
        player.adsClick += scoutingVideo;
    else
        player.baiyi -= price;
    player.yunshu_detects.push_back({convoy.roleId, convoy.level, 0});
    player.push(player.yunshus); // the client redraws for the convoys, not for the scouts' reports
}

void plunder(Player& player, quint64 owner, const std::vector<int>& /*army*/) {
    yunshu& convoy = convoyOf(player, owner);
    raid(convoy, player.playername);
    // This must stay the same tenth that `raid` takes off the convoy, or goods would appear or
    // vanish.
    stockOf(player, convoy.start.type) += convoy.start.num / 10;
    ++player.timeOflueduo;
    // The last line is the one `raid` has just added.
    player.addBattleText(convoy.lueduodatas.back());
}

const Feature convoys([](Hooks& on) {
    on.newPlayer(makeOffers);
    on.veteran(sendStrangers);
    on.yunshu_refesh(refresh);
    on.yunshu_select(dispatch);
    on.yunshu_take(take);
    on.yunshu_lueduo_detect(scout);
    on.yunshu_lueduo(plunder);
});

} // namespace
} // namespace standin
