/*
 * Gives a new player his starting funds, and later, when the client asks for a role, his name, two
 * attributes and three generals.
 */
#include "standin/Feature.h"

namespace standin {
namespace {

void grantStartingFunds(Player& player) {
    player.jinqian = player.tiekuang = player.liangshi = 10'000;
    player.baiyi = 500;
}

void createRole(Player& player, const QString& name, int general1, int general2, int general3, int neizheng,
                int junshi) {
    // A repeated request ends here without a message, so the generals are added only once and the
    // name stays.
    if (player.haveRole > 0)
        return;
    player.haveRole = 1;
    player.playername = name;
    player.neizheng = neizheng;
    player.junshi = junshi;
    for (const int general : {general1, general2, general3})
        player.addGeneral(general);
}

const Feature roleCreation([](Hooks& on) {
    on.newPlayer(grantStartingFunds);
    on.createRole(createRole);
});

} // namespace
} // namespace standin
