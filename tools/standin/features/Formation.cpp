/*
 * Copies the chosen generals into the player's battle slots, with a default entry wherever the
 * number given is not positive.
 */
#include "standin/Feature.h"

namespace standin {
namespace {

void deploy(Player& player, const std::vector<int>& generals, const Veltor::v2& /*positions*/) {
    for (int slot = 0; slot < Player::battleSlotCount; ++slot)
        player.wufang_bings.at(slot) = generals.at(slot) > 0 ? player.general(generals.at(slot)) : Veltor::bd();
    player.show("出阵成功");
}

const Feature formation([](Hooks& on) { on.setchuzhan(deploy); });

} // namespace
} // namespace standin
