/*
 * Keeps six generals on offer to the player. A new player gets the first offer free, a renewal on
 * request costs silver, and converting one takes him out of the offer and adds him to the player's
 * generals.
 */
#include "base/Clock.h"
#include "standin/Feature.h"
#include "standin/Seed.h"
#include "tables/Generals.h"

namespace standin {
namespace {

constexpr int offerSize = 6;
constexpr int offerSeconds = 6 * 3600;
constexpr int renewalPrice = 100;

/// Walks on through the generals table in long strides, from one of the generals offered before.
void renewOffer(Player& player) {
    constexpr int stride = 41;
    // Must be read before the list is cleared. An empty offer starts from 0.
    int number = player.tiantanBds.empty() ? 0 : player.tiantanBds.back().index;
    player.tiantanBds.clear();
    while (std::ssize(player.tiantanBds) < offerSize) {
        // Stays within 1 and the row count: with 100 rows, 0 leads to 42, then 84, then 26.
        number = (number + stride) % Excel::Generals::rowCount() + 1;
        player.tiantanBds.push_back(recruit(number));
    }
    player.tiantantime = static_cast<int>(base::clock::unixTime()) + offerSeconds;
}

const Feature temple([](Hooks& on) {
    on.newPlayer(renewOffer);
    on.ramdontiantanBds([](Player& player) {
        player.baiyi -= renewalPrice;
        renewOffer(player);
    });
    on.zhuanhua_tiantan([](Player& player, int general) {
        std::erase_if(player.tiantanBds, [&](const Veltor::bd& offered) { return offered.index == general; });
        player.addGeneral(general);
        player.show("转化成功");
    });
});

} // namespace
} // namespace standin
