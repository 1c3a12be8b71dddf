// A slow skirmish, so that the battle view has something to show. The real server's rules are not imitated.

#include "base/Text.h"
#include "standin/Feature.h"
#include "standin/Seed.h"
#include "tables/Campaigns.h"
#include "tables/Generals.h"

namespace standin {
namespace {

using Army = std::array<Veltor::bd, Player::battleSlotCount>;

constexpr int secondsPerBlow = 8;
constexpr int slotsPerTroop = Player::battleSlotCount / allTroopTypes.size();
enum Stance { Idle, Attacking, Defending };

const Excel::CampaignRow& campaignOf(const Player& player) {
    return Excel::Campaigns::row(std::clamp(player.curentZhanyi, 1, Excel::Campaigns::rowCount()));
}

/// The generals of the player's campaign, as far as the places of their troop types go, and a match for its number.
void fieldEnemy(Player& player) {
    const Excel::CampaignRow& campaign = campaignOf(player);
    player.difang_bings = {};
    for (const int number : campaign.generals()) {
        const int troop = qToUnderlying(Excel::Generals::row(number).troopType()) - 1;
        const auto places = std::span(player.difang_bings).subspan(troop * slotsPerTroop, slotsPerTroop);
        const auto place = std::ranges::find(places, 0, &Veltor::bd::index);
        if (place == places.end())
            continue;
        *place = recruit(number);
        place->level = campaign.number() * 4;
        place->attack = place->attack_total *= campaign.number();
        place->defend = place->defend_total *= campaign.number();
        place->bing = place->bing_total *= campaign.number();
        armTroop(*place);
    }
}

/// The troops that still stand take turns. An army that has none left is made good first; an empty one gives null.
Veltor::bd* takeTurn(Army& army, int turn) {
    const bool isBeaten = std::ranges::none_of(army, [](const Veltor::bd& troop) { return troop.bing > 0; });
    std::vector<Veltor::bd*> standing;
    for (Veltor::bd& troop : army) {
        troop.state = Idle;
        if (isBeaten)
            troop.bing = troop.bing_total;
        if (troop.index > 0 && troop.bing > 0)
            standing.push_back(&troop);
    }
    return standing.empty() ? nullptr : standing[turn % standing.size()];
}

void strike(Player& player) {
    if (!player.isOnline() || player.servertime % secondsPerBlow != 0)
        return;
    if (std::ranges::count(player.difang_bings, campaignOf(player).boss(), &Veltor::bd::index) == 0)
        fieldEnemy(player);
    const int blow = player.servertime / secondsPerBlow;
    const bool isOwnTurn = blow % 2 == 1;
    Veltor::bd* attacker = takeTurn(isOwnTurn ? player.wufang_bings : player.difang_bings, blow / 2);
    Veltor::bd* defender = takeTurn(isOwnTurn ? player.difang_bings : player.wufang_bings, blow / 3);
    if (!attacker || !defender)
        return;
    const int losses = std::min(defender->bing, attacker->attack);
    attacker->state = Attacking;
    defender->state = Defending;
    defender->bing -= losses;
    player.addBattleText(
        base::format("{0}<color=#f0cf82>{1}</color>攻击<color=#f0cf82>{2}</color>，歼敌<color=#f98c9b>{3}</color>{4}",
                     isOwnTurn ? "我军" : "敌军", Excel::Generals::row(attacker->index).name(),
                     Excel::Generals::row(defender->index).name(), losses, defender->bing > 0 ? "" : "，其部溃败"));
}

const Feature battle([](Hooks& on) {
    on.veteran(fieldEnemy);
    on.veteran([](Player& player) { std::ranges::for_each(player.wufang_bings, armTroop); });
    on.everySecond(strike);
});

} // namespace
} // namespace standin
