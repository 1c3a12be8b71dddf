/*
 * Holds the table of what the welfare panel sells, and the sums that its dialog needs. Each row
 * ties a button to a title, up to four costs and the request that buys. `maximum` limits the count
 * that can be chosen, `titleFor` writes the price for it, and `buy` sends it. A new row also needs
 * its button in `FuliManage`.
 */
#include "city/welfare/WelfareOffer.h"

#include "city/welfare/FuliManage.h"
#include "shell/Screen.h"
#include "tables/ItemId.h"

namespace HX {
namespace {

using Cost = WelfareOffer::Cost;

constexpr int hundred = 100;
constexpr int tenThousand = 10'000;

/// What merit is exchanged for, a hundred at a time.
enum Currency { Silver = 1, Gold = 2 };

constexpr Cost gold(int amount) {
    return {&Account::huangjin, amount};
}

// The amount must be a multiple of a hundred, since the titles write the last two zeros
// themselves.
constexpr Cost merit(int amount) {
    return {&Account::gongxun, amount, hundred};
}

// 1000 here means 10,000,000 of the stock, which the title writes as 1000 with a W after it.
constexpr Cost resource(int Account::*stock, int tenThousands) {
    return {stock, tenThousands * tenThousand, tenThousand};
}

// Treats the purchases left today as a stock, so that `maximum` applies the daily limit with no
// rule of its own. It stands after the gold because the title's {1} is the first cost.
constexpr Cost oneOfToday(int Account::*buysLeft) {
    return {buysLeft, 1};
}

// The item is a template argument because `buy` is a plain function pointer, which cannot carry a
// captured value.
template <int item>
void buyForGold(int count) {
    requests().fuliManage_huangjin_buy(item, count);
}

template <Currency currency>
void buyForMerit(int count) {
    // The count is in hundreds: 2 asks for 200 of the currency.
    requests().gxBuyOf(hundred * count, currency);
}

// clang-format off
constexpr WelfareOffer offers[]{
    {&FuliManage::star5_btn, "购买 五星将领 X {0}，需要元宝 X {1}", {gold(150), oneOfToday(&Account::Star5JLClick)},
     [](int count) { requests().get5StarJL(count); }},
    {&FuliManage::star5wuli_btn, "购买 五星武将 X {0}，需要元宝 X {1}", {gold(300), oneOfToday(&Account::Star5WuliJLClick)},
     [](int count) { requests().get5StarJLWuli(count); }},
    {&FuliManage::star5zhili_btn, "购买 五星军师 X {0}，需要元宝 X {1}", {gold(300), oneOfToday(&Account::Star5ZhiliJLClick)},
     [](int count) { requests().get5StarJLZhili(count); }},

    {&FuliManage::jlbook_btn, "购买 武将经验书 X {0}，需要元宝 X {1}", {gold(50)}, buyForGold<ItemId::ExperienceBook>},
    {&FuliManage::xinghun_btn, "购买 星魂 X {0}，需要元宝 X {1}", {gold(300)}, buyForGold<ItemId::StarSoul>},
    {&FuliManage::butian_btn, "购买 补天石 X {0}，需要元宝 X {1}", {gold(100)}, buyForGold<ItemId::MendingStone>},
    {&FuliManage::jinhuo_btn, "购买 进货卡 X {0}，需要元宝 X {1}", {gold(500)}, buyForGold<ItemId::RestockCard>},

    {&FuliManage::gx_baiyi_btn, "兑换 白银 X {0}00，需要功勋 X {1}00", {merit(500)}, buyForMerit<Silver>},
    {&FuliManage::gx_huangji_btn, "兑换 元宝 X {0}00，需要功勋 X {1}00", {merit(1500)}, buyForMerit<Gold>},
    {&FuliManage::junzi_all_btn, "兑换 军资 X {0}，需要 白银X{1} 金钱X{2}W 铁矿X{3}W 粮食X{4}W",
     {Cost{&Account::baiyi, 200}, resource(&Account::jinqian, 1000), resource(&Account::tiekuang, 200),
      resource(&Account::liangshi, 200)},
     [](int count) { requests().fuliManage_all_buy(ItemId::Supplies, count); }},
};
// clang-format on

} // namespace

std::span<const WelfareOffer> WelfareOffer::all() {
    return offers;
}

int WelfareOffer::maximum(const Account& player) const {
    int most = std::numeric_limits<int>::max();
    // The scarcest stock decides: 1000 gold at 150 each pays for 6, but with 3 purchases left the
    // result is 3. Unused costs have no stock and are skipped.
    for (const Cost& cost : costs) {
        if (cost.stock)
            most = std::min(most, player.*cost.stock / cost.amount);
    }
    return std::max(0, most);
}

QString WelfareOffer::titleFor(int count) const {
    // Two lots at 500 merit give 500 / 100 * 2 = 10, which the title's zeros turn into 1000.
    // Unused costs come to 0.
    const auto total = [&](int i) { return costs.at(i).amount / costs.at(i).unit * count; };
    return base::format(title, count, total(0), total(1), total(2), total(3));
}

} // namespace HX
