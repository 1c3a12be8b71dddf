/*
 * Turns a payment into random-looking generals. Draw and LimitedBuy hold what differs between the
 * offers: which player fields pay, the price and which generals fit. Both take the payment first
 * and then call recruitSome, which adds the generals and reports them together through
 * onchoujiang.
 */
#include "standin/Feature.h"
#include "tables/Generals.h"

/// The three draws, and the welfare panel's limited buys of five-star generals.
namespace standin {
namespace {

using Excel::GeneralRow;

/// Brings `count` of the generals that fit; which ones depends on the time alone.
void recruitSome(Player& player, int count, const std::function<bool(const GeneralRow&)>& fits) {
    // `fits` must match at least one row, because the number of candidates is the divisor below.
    std::vector<int> candidates;
    for (const GeneralRow& row : Excel::Generals::rows() | std::views::filter(fits))
        candidates.push_back(row.number());
    std::vector<Veltor::bd> recruits;
    // Strides of 7 spread the picks: at time 100 with 30 candidates they are 10, 17, 24, 1. Picks
    // can repeat; with 21 candidates the fourth is the first again.
    for (int i = 0; i < count; ++i)
        recruits.push_back(player.addGeneral(candidates.at((player.servertime + 7U * i) % candidates.size())));
    player.onchoujiang(recruits);
}

struct Draw {
    int Player::*isFree;
    int Player::*currency;
    // For the whole draw, not for each general: ten cost 900 in the third draw.
    int price;
    int count;
    int lowestStar;

    void operator()(Player& player) const {
        // Asking uses up the free draw, which makes the price 0. A null `isFree` means that the
        // draw is never free.
        const int due = isFree && std::exchange(player.*isFree, 0) > 0 ? 0 : price;
        if (player.*currency < due)
            return player.show("余额不足");
        player.*currency -= due;
        recruitSome(player, count, [this](const GeneralRow& row) {
            return row.baseStar() == lowestStar || row.baseStar() == lowestStar + 1;
        });
    }
};

struct LimitedBuy {
    int Player::*buysLeft;
    // For each general, so 2 at 300 take 600 and two of the buys left.
    int price;
    GeneralKind kind;

    void operator()(Player& player, int count) const {
        player.*buysLeft -= count;
        player.huangjin -= price * count;
        recruitSome(player, count, [this](const GeneralRow& row) {
            return row.baseStar() == 5 && (kind == GeneralKind::Any || row.kind() == kind);
        });
    }
};

const Feature recruiting([](Hooks& on) {
    on.choujiang_1(Draw{&Player::choujiang_1_free, &Player::baiyi, 100, 1, 3});
    on.choujiang_2(Draw{&Player::choujiang_2_free, &Player::huangjin, 100, 1, 4});
    on.choujiang_3(Draw{nullptr, &Player::huangjin, 900, 10, 4});
    on.get5StarJL(LimitedBuy{&Player::Star5JLClick, 150, GeneralKind::Any});
    on.get5StarJLWuli(LimitedBuy{&Player::Star5WuliJLClick, 300, GeneralKind::Martial});
    on.get5StarJLZhili(LimitedBuy{&Player::Star5ZhiliJLClick, 300, GeneralKind::Civil});
});

} // namespace
} // namespace standin
