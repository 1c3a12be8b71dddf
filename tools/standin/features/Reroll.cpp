#include "standin/Feature.h"

namespace standin {
namespace {

/// The proposal comes from the use of a mending stone (Items.cpp).
void acceptProposal(Player& player, int neizheng, int junshi) {
    player.neizheng = neizheng;
    player.junshi = junshi;
}

const Feature reroll([](Hooks& on) { on.refeshNZJS(acceptProposal); });

} // namespace
} // namespace standin
