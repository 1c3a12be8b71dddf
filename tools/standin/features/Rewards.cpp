/*
 * Pays out rewards and records that they were taken. Most claims set or clear their mark on the
 * player and then go through grant, which raises one of his stocks and shows the message. Signing
 * in earns the `onlinePoint` that spendLuck exchanges for silver or items. The time online grows
 * through the everySecond hook, while the day's summary consists of fixed figures.
 */
#include "standin/Feature.h"
#include "tables/ItemId.h"
#include "tables/VipPacks.h"

/// The daily rewards, the sign-in and the VIP gift packs.
namespace standin {
namespace {

constexpr int minute = 60;
constexpr int day = 24 * 60 * minute;
constexpr std::array onlineTiers{&Player::isgetRwOnlinetime_1, &Player::isgetRwOnlinetime_2,
                                 &Player::isgetRwOnlinetime_3, &Player::isgetRwOnlinetime_4,
                                 &Player::isgetRwOnlinetime_5, &Player::isgetRwOnlinetime_6};

/// Too low a VIP level to skip a video, and a monthly card that has just run out.
void seedVeteran(Player& player) {
    player.vip_huangjin = 6800;
    // Bit 0 marks the first pack as bought, in the way buyPack does.
    player.VIP_gift = 0b1;
    player.yuekatime = player.servertime - day;
    player.yuekaclick = 1;
    player.signinTimes = 11;
    player.online_time_day = 200 * minute;
    player.isgetRwOnlinetime_1 = 1;
}

// `stock` refers to a field of the same player, so the sum is in place before the message is
// shown.
void grant(Player& player, int& stock, int amount) {
    stock += amount;
    player.show("领取成功");
}

void claimMonthlyCard(Player& player) {
    player.yuekaclick = 0;
    grant(player, player.huangjin, 100);
}

void claimCampaignWelfare(Player& player) {
    player.zhanyiFuliClick = 0;
    // With a `maxZhanyi` of 12 this is 240 while the monthly card runs and 120 after it.
    grant(player, player.baiyi, player.maxZhanyi * (player.servertime < player.yuekatime ? 20 : 10));
}

void claimVideo(Player& player, int /*withoutVideo*/) {
    // Counts in the low end of `adsClick`; StaffedQueues.cpp adds its relay videos to the same
    // field from bit 8 up.
    ++player.adsClick;
    grant(player, player.huangjin, 10);
}

void claimOnlineTime(Player& player, int tier, int factor) {
    // Tiers count from 1, and at() throws outside 1 to 6. The exchange marks the tier as taken, so
    // a second claim pays nothing and shows nothing. Tier 3 with factor 2 pays 300.
    if (std::exchange(player.*onlineTiers.at(tier - 1), 1) == 0)
        grant(player, player.baiyi, 50 * tier * factor);
}

void signIn(Player& player) {
    player.isgetRwSignin = 1;
    ++player.signinTimes;
    grant(player, player.onlinePoint, 100);
}

void spendLuck(Player& player, int offer, int /*count*/) {
    // Throws for an offer outside 1 to 3 before anything changes, so the `default` below can only
    // be offer 3.
    const int price = std::array{100, 300, 500}.at(offer - 1);
    if (player.onlinePoint < price)
        return player.show("幸运点不足");
    player.onlinePoint -= price;
    switch (offer) {
    case 1: player.baiyi += 200; break;
    case 2: player.addItem(ItemId::FiveStarShard, 10); break;
    default: player.addItem(ItemId::StarSoul, 1);
    }
    player.show("兑换成功");
}

void buyPack(Player& player, int index) {
    const vip::Pack& pack = vip::packs.at(index);
    // Packs count from 0, unlike tiers and offers: index 2 turns 0b001 into 0b101.
    player.VIP_gift |= 1 << index;
    player.huangjin -= pack.price;
    player.jifen += pack.points;
    player.addItem(ItemId::StarSoul, pack.starSouls);
    player.show("购买成功");
}

void summariseDay(Player& player) {
    std::vector amounts{26, 9, 2, 1840, 920, 1150, 386'000, 142'500, 168'000};
    // Gives 4, 3, 2, 1, 0 for the first five crafting items, 8, 6, 4, 2, 0 for the next five, and
    // so on.
    for (int line = 0; line < ItemId::Crafting.size(); ++line)
        amounts.push_back((4 - line % 5) * (line / 5 + 1));
    player.onUpgdate_ints("dayrewards", amounts);
}

const Feature rewards([](Hooks& on) {
    on.newPlayer([](Player& player) { player.adsClick = 0; });
    on.veteran(seedVeteran);
    on.everySecond([](Player& player) { player.online_time_day += player.isOnline(); });
    on.getfulima([](Player& player, const QString& /*code*/) { grant(player, player.huangjin, 100); });
    on.getYueKa(claimMonthlyCard);
    on.getZhanyiFuli(claimCampaignWelfare);
    on.onAdsReWard(claimVideo);
    on.getOnlinetimeReward(claimOnlineTime);
    on.getSigninReward(signIn);
    on.consumeOnlinePointOf(spendLuck);
    on.consume_vipGift(buyPack);
    on.ondayreward(summariseDay);
});

} // namespace
} // namespace standin
