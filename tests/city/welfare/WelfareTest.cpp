/*
 * Exercises the welfare panel: gift codes, the monthly card, the campaign welfare and the offers
 * paid in gold, merit or resources. SetUp() opens the panel, so a test starts by editing the
 * player and tapping. The offers go through the shared number picker, whose title shows the amount
 * and price before the confirming button sends the request.
 */
#include "city/welfare/FuliManage.h"
#include "platform/Device.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "support/screens/ScreenTest.h"

namespace test {
namespace {

using HX::FuliManage;
using standin::Player;

class Welfare : public ScreenTest {
protected:
    static base::Ref<FuliManage> panel() { return FuliManage::instanse(); }
    static base::Ref<HX::NumSelect> picker() { return HX::hub()->numSelect; }

    void SetUp() override {
        ScreenTest::SetUp();
        open("FuliManage");
    }
};

TEST_F(Welfare, AGiftCodeIsSentAsTyped) {
    tap("兑换礼品");
    EXPECT_THAT(requests(), IsEmpty());
    // The surrounding spaces must survive, as the code is passed on without trimming.
    type(panel()->inputField_fulima, " 礼包6 ");
    tap("兑换礼品");
    EXPECT_THAT(requests(), ElementsAre("getfulima(\" 礼包6 \")"));
}

TEST_F(Welfare, TheMonthlyCardWarnsOfItsEndAndPaysOnceADay) {
    const auto endIn = [&](int seconds) {
        // Measured from the player's servertime, the clock the card is judged by, and not from
        // that of the machine.
        edit([=](Player& player) { player.yuekatime = player.servertime + seconds; });
    };
    constexpr int fiveDays = 5 * 24 * 3600;
    endIn(0);
    EXPECT_FALSE(panel()->yueka_btn->isInteractable());
    endIn(fiveDays);
    // The warning includes the limit itself: exactly five days are red and one second more is
    // white.
    EXPECT_EQ(panel()->yueka_txt->color(), QColor(Qt::red));
    endIn(fiveDays + 1);
    EXPECT_EQ(panel()->yueka_txt->color(), QColor(Qt::white));
    // Midnight in the game's zone, where the day before has eight hours to go in Greenwich.
    endIn(12 * 3600);
    EXPECT_EQ(panel()->yueka_txt->text(), "有效日期:2026年03月03日");

    tap(panel()->yueka_btn);
    tap(panel()->yueka_btn);
    EXPECT_THAT(requests(), ElementsAre("getYueKa()"));
}

TEST_F(Welfare, TheCampaignWelfareIsDoubledByTheCardAndReportsTheDevice) {
    EXPECT_EQ(panel()->zhanyi_txt->text(), "累计完成战役14个");
    // Ten silver for each of the 14 campaigns. A running card doubles it to 280.
    EXPECT_EQ(panel()->zhanyi_jianlig_txt->text(), "累计每天可领取白银140");
    edit([](Player& player) { player.yuekatime = player.servertime + 1000; });

    tap(panel()->zhanyi_btn);
    tap(panel()->zhanyi_btn);
    const QString report =
        base::format(R"(setProStringOf({0}, "deviceID", "{1}"))", server.player().dbid, platform::device::identifier());
    // The second tap adds nothing. The device report follows the claim and carries the player's
    // dbid.
    EXPECT_THAT(requests(), ElementsAre("getZhanyiFuli()", report.toStdString()));
    EXPECT_EQ(panel()->zhanyi_jianlig_txt->text(), "累计每天可领取白银280");
}

TEST_F(Welfare, EachOfferSellsAsManyAsThePlayerCanPayFor) {
    const struct {
        base::Ref<engine::Button> button;
        QString title;
        std::string request;
    } offers[]{
        {panel()->star5_btn, "购买 五星将领 X 3，需要元宝 X 450", "get5StarJL(3)"},
        {panel()->star5wuli_btn, "购买 五星武将 X 1，需要元宝 X 300", "get5StarJLWuli(1)"},
        {panel()->star5zhili_btn, "购买 五星军师 X 2，需要元宝 X 600", "get5StarJLZhili(2)"},
        {panel()->jlbook_btn, "购买 武将经验书 X 17，需要元宝 X 850", "fuliManage_huangjin_buy(131, 17)"},
        {panel()->xinghun_btn, "购买 星魂 X 2，需要元宝 X 600", "fuliManage_huangjin_buy(132, 2)"},
        {panel()->butian_btn, "购买 补天石 X 8，需要元宝 X 800", "fuliManage_huangjin_buy(133, 8)"},
        {panel()->jinhuo_btn, "购买 进货卡 X 1，需要元宝 X 500", "fuliManage_huangjin_buy(444, 1)"},
        {panel()->gx_baiyi_btn, "兑换 白银 X 800，需要功勋 X 4000", "gxBuyOf(800, 1)"},
        {panel()->gx_huangji_btn, "兑换 元宝 X 200，需要功勋 X 3000", "gxBuyOf(200, 2)"},
        {panel()->junzi_all_btn, "兑换 军资 X 2，需要 白银X400 金钱X2000W 铁矿X400W 粮食X400W",
         "fuliManage_all_buy(445, 2)"},
    };
    // Chosen to fall just short of one more unit. For example, 899 gold buys 17 books at 50 each,
    // 4499 merit pays for two lots of 1500, and 5,999,999 grain covers two lots of 2,000,000. The
    // single five-star warrior is due to the remaining count of 1, since the gold would pay for
    // two.
    edit([](Player& player) {
        player.huangjin = 899;
        player.gongxun = 4499;
        player.jinqian = 50'000'000;
        player.liangshi = 5'999'999;
        player.Star5WuliJLClick = 1;
    });
    // With no answers the purse stays as set, and every offer in the loop is worked out from the
    // same amounts.
    server.setScript({.answersRequests = false});
    for (const auto& offer : offers) {
        tap(offer.button);
        // The far end of the slider is the most the player can buy.
        slide(picker()->slider, 1);
        EXPECT_EQ(picker()->title_txt->text(), offer.title);
        tap(picker()->enter_btn);
        EXPECT_THAT(requests(), ElementsAre(offer.request));
    }
}

TEST_F(Welfare, AShortageOrTheDailyLimitSendsNothing) {
    edit([](Player& player) {
        player.Star5ZhiliJLClick = 0;
        // One short of the 1500 merit that the smallest lot of gold costs, so neither the plus
        // button nor the confirmation may lead to a request.
        player.gongxun = 1499;
    });
    EXPECT_EQ(panel()->Star5JLzhili_txt->text(), "剩余购买次数0/3");
    EXPECT_FALSE(panel()->star5zhili_btn->isInteractable());
    // Each kind of general has its own daily count, so using up one leaves the other on sale.
    EXPECT_TRUE(panel()->star5wuli_btn->isInteractable());

    tap(panel()->gx_huangji_btn);
    tap(picker()->add_btn);
    tap(picker()->enter_btn);
    EXPECT_THAT(requests(), IsEmpty());
}

} // namespace
} // namespace test
