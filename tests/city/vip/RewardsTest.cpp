/*
 * Checks the panels that hand out rewards or sell gold: VIP badges and cards, online time,
 * sign-in, gift packs, purchases, the day's summary and the draws. Most tests set one player field
 * to either side of a limit, tap, and compare the texts, toasts and requests. Where a double tap
 * matters, the request list shows how many got through. The last test loads a small scene of its
 * own instead of the full one.
 */
#include "city/online/OnlineManage.h"
#include "city/recharge/GoogleChongZhiItem.h"
#include "city/recruit/ZhaojiangPlane.h"
#include "city/signin/SigininManage.h"
#include "city/summary/Dayrewards.h"
#include "city/vip/VIPSow.h"
#include "city/vip/VipPage.h"
#include "city/vip/VipgiftItem.h"
#include "city/welfare/FuliManage.h"
#include "platform/Settings.h"
#include "platform/SimulatedStore.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/SmallScene.h"
#include "standin/Receipts.h"
#include "support/screens/ScreenTest.h"

namespace test {
namespace {

using standin::Player;

class Rewards : public ScreenTest {
protected:
    void setVipGold(int gold) {
        edit([gold](Player& player) { player.vip_huangjin = gold; });
    }
    // Takes the zero-based index that the requests and the VIP_gift bits use, while the scene
    // names its packs from one: pack(0) is gift_1.
    static base::Ref<HX::VipgiftItem> pack(int index) {
        return in<HX::VipgiftItem>(base::format("gift_{0}", index + 1));
    }
    static base::Ref<HX::GoogleChongZhiItem> tile(const QString& name) { return in<HX::GoogleChongZhiItem>(name); }

    /// Returns how many logins the purchase has caused.
    qsizetype buy(const QString& tileName) {
        // Empties the list first, so that logins from before the tap are not counted as the
        // purchase's.
        server.takeMessages();
        tap(tile(tileName)->cost_btn);
        wait(0.5);
        return std::ranges::count(server.takeMessages(), "Loginapp_login");
    }
};

TEST_F(Rewards, TheWelfarePanelWearsItsOwnBadgesAndTheOthersTheWelfarePanels) {
    // Must be fetched before the patch, which makes the same call return nothing.
    const auto welfare = HX::FuliManage::instanse();
    base::patch::install("HX::FuliManage::instanse", [](const QVariantList&) { return QVariant(); });
    expectError("there is no HX::FuliManage");
    setVipGold(300);
    base::patch::removeAll();
    EXPECT_EQ(welfare->vip_btn->sprite(), welfare->vipSprites.at(1));
    // This panel takes the badge through FuliManage::instanse(), so it misses the change to level
    // 1 while the welfare panel, which uses its own sprites, gets it.
    EXPECT_NE(in<HX::VipPage>("OnlineManage")->vip_btn->sprite(), welfare->vipSprites.at(1));
}

TEST_F(Rewards, FivePanelsShowTheVipProgressAndEachItsOwnDescription) {
    // Kept from before the edits, because the cards checked at the end still show the gold the
    // scene started with.
    const int goldAtStart = HX::account()->vip_huangjin;
    const QStringList panels{"FuliManage", "OnlineManage", "SigninManage", "VipGiftManage", "ChongzhiManage"};
    for (const QString& name : panels) {
        SCOPED_TRACE(name.toStdString());
        const auto page = in<HX::VipPage>(name);
        open(name);
        EXPECT_FALSE(page->vip_introduce->isActive());
        setVipGold(0);
        EXPECT_EQ(page->vip_txt->text(), "0/300");
        setVipGold(5'000'000);
        // Past the last level there is no next threshold, so the highest one stays as the goal and
        // the progress may exceed it.
        EXPECT_EQ(page->vip_txt->text(), "5000000/2880000");

        // An odd number of taps leaves each description open, which the loop over all the panels
        // below relies on.
        for (const bool isShown : {true, false, true}) {
            tap(page->vip_btn);
            EXPECT_EQ(page->vip_introduce->isActive(), isShown);
        }
    }
    // Only its own badge puts a description away: neither a panel switch nor another panel's badge does.
    for (const QString& name : panels)
        EXPECT_TRUE(in<HX::VipPage>(name)->vip_introduce->isActive()) << name.toStdString();

    // The cards were drawn with the scene.
    open("FuliManage");
    const auto card = [](int level) { return textsOf(in<HX::VIPSow>(base::format("vip_{0}", level))->object()); };
    const QString progress = base::format("{0}/2880000", goldAtStart);
    // Levels above 10 are written as SVIP and counted afresh, so 13 reads SVIP 3, while 10 is
    // still VIP 10.
    EXPECT_THAT(card(13), ElementsAre("SVIP 3   " + progress, "升星加成 16%", "城市获得经验加成 160%",
                                      "炼铁获得经验加成 160%", "农业获得经验加成 160%", "主公获得经验加成 160%"));
    EXPECT_THAT(card(10), Contains(base::format("VIP 10   {0}/886000", goldAtStart)));
}

TEST_F(Rewards, ATapOnTheBadgeDuringALoginShowsTheCardsAllTheSame) {
    open("FuliManage");
    HX::logInAgain();
    const auto page = in<HX::VipPage>("FuliManage");
    // Pressed while the login is still under way. The half second gives it time to finish, after
    // which the cards must be open and filled in.
    page->vip_btn->click();
    wait(0.5);
    EXPECT_TRUE(page->vip_introduce->isActive());
    EXPECT_TRUE(shows("升星加成 1%"));
}

TEST_F(Rewards, AnOnlineTierCanBeClaimedOnItsVeryMinute) {
    const auto online = engine::find<HX::OnlineManage>();
    open("OnlineManage");
    edit([](Player& player) { player.online_time_day = 49 * 60; });
    EXPECT_EQ(online->desc_txt_2->text(), "在线需求：" + RW::colored(RW::AutoScale::red_1, 49) + "/50分钟");
    tap(online->liangqu_btn_2);
    tap(online->douliangqu_btn_2);
    // One toast for each button: the plain and the doubled claim check the time separately.
    EXPECT_THAT(toasts(), ElementsAre("需求不足", "需求不足"));
    EXPECT_THAT(requests(), IsEmpty());

    // On its very minute the tier can be claimed, though it is drawn as met only from the next.
    edit([](Player& player) { player.online_time_day = 50 * 60; });
    EXPECT_EQ(online->desc_txt_2->text(), "在线需求：" + RW::colored(RW::AutoScale::red_1, 50) + "/50分钟");
    tap(online->liangqu_btn_2);
    EXPECT_THAT(requests(), ElementsAre("getOnlinetimeReward(2, 1)"));
    edit([](Player& player) { player.online_time_day = 51 * 60; });
    // The minutes shown stop at the tier's requirement, so 51 minutes read 50/50 and only the
    // colour changes.
    EXPECT_EQ(online->desc_txt_2->text(), "在线需求：" + RW::colored(RW::AutoScale::green_1, 50) + "/50分钟");

    edit([](Player& player) {
        player.online_time_day = 999 * 60;
        // With this much VIP gold the doubled claim goes out at once, without a video and its
        // login.
        player.vip_huangjin = 28'000;
    });
    // The plain claim above used up the tier, and that closes the doubled button as well.
    EXPECT_FALSE(online->liangqu_btn_2->isInteractable());
    EXPECT_FALSE(online->douliangqu_btn_2->isInteractable());
    tap(online->douliangqu_btn_6);
    EXPECT_THAT(requests(), ElementsAre("getOnlinetimeReward(6, 2)"));
}

TEST_F(Rewards, TheSignInCountsTheDaysOfItsCycle) {
    const auto signIn = engine::find<HX::SigininManage>();
    open("SigninManage");
    edit([](Player& player) { player.signinTimes = 0; });
    // The text shows the day that is up for signing, one more than the days already signed.
    EXPECT_EQ(signIn->signin_txt->text(), "签到：1/30天");
    EXPECT_FLOAT_EQ(signIn->slider_img->fillAmount(), 1.0F / 30);
    setVipGold(1'950'000);
    EXPECT_TRUE(shows("签到幸运点：100+280(VIP加成)"));

    edit([](Player& player) { player.signinTimes = 29; });
    EXPECT_EQ(signIn->signin_txt->text(), "签到：30/30天");
    tap(signIn->signin_btn);
    // The second tap comes after the first has been counted and must send nothing.
    tap(signIn->signin_btn);
    EXPECT_THAT(requests(), ElementsAre("getSigninReward()"));
    // The server has not begun the next cycle yet.
    EXPECT_EQ(signIn->signin_txt->text(), "签到：31/30天");
    EXPECT_GE(signIn->slider_img->fillAmount(), 1.0F);
    EXPECT_TRUE(shows("幸运点：1600"));
}

TEST_F(Rewards, ALuckyOfferIgnoresADoubleTap) {
    const auto signIn = engine::find<HX::SigininManage>();
    open("SigninManage");
    // The lock belongs to each button: the second tap on the first offer is swallowed, yet the
    // third offer goes through at once. After a second the first offer can be used again.
    for (const auto& offer : {signIn->consumnbtn_1, signIn->consumnbtn_1, signIn->consumnbtn_3})
        tap(offer);
    wait(1);
    tap(signIn->consumnbtn_1);
    EXPECT_THAT(requests(),
                ElementsAre("consumeOnlinePointOf(1, 1)", "consumeOnlinePointOf(3, 1)", "consumeOnlinePointOf(1, 1)"));
}

TEST_F(Rewards, AGiftPackNeedsItsLevelAndItsGoldAndIsSoldOnce) {
    edit([](Player& player) {
        player.vip_huangjin = 1000;
        // A set bit marks a pack as bought, counted from the lowest. Packs 0 and 2 are gone, so of
        // the three taps below only pack 1 gets as far as the gold check, and 399 is one short of
        // its 400.
        player.VIP_gift = 0b101;
        player.huangjin = 399;
    });
    open("VipGiftManage");
    EXPECT_EQ(pack(0)->content_txt->text(), "星魂+1,积分+10,五星碎片+100");
    EXPECT_EQ(pack(7)->content_txt->text(), "星魂+10,积分+400,随机蓝品卡+10,随机黄品卡+10,随机紫品卡+1,随机红品卡+1");
    // Its level lies above what 1000 VIP gold reaches, so there is no button to press.
    EXPECT_FALSE(pack(3)->take_btn->isActive());
    for (const int index : {0, 1, 2})
        tap(pack(index)->take_btn);
    EXPECT_THAT(toasts(), ElementsAre("需要400元宝"));
    EXPECT_THAT(requests(), IsEmpty());

    edit([](Player& player) { player.huangjin = 400; });
    // With no answer the pack is not yet marked as bought, so it is the button that must hold back
    // the second tap.
    server.setScript({.answersRequests = false});
    tap(pack(1)->take_btn);
    tap(pack(1)->take_btn);
    EXPECT_THAT(requests(), ElementsAre("consume_vipGift(1)"));

    // Clearing bit 2 brings pack 2 back, which shows that the button follows the bits and keeps no
    // memory of its own.
    edit([](Player& player) { player.VIP_gift = 0b1; });
    EXPECT_TRUE(pack(2)->take_btn->isInteractable());
}

TEST_F(Rewards, ACompletedPurchaseIsCountedAndLogsInAgain) {
    using platform::settings::integer;
    open("ChongzhiManage");
    EXPECT_EQ(tile("gold_60")->cost(), 6);
    EXPECT_EQ(tile("gold_60")->baiyin(), 300);
    for (const char* name : {"gold_60", "gold_300", "gold_60", "monthly_card"})
        EXPECT_EQ(buy(name), 1);
    // The gold bought in all: 60 + 300 + 60. The monthly card is kept out of this sum and has its
    // own entry, while the keys ending in an amount count purchases of that tile.
    EXPECT_EQ(integer("GoogleChongZhiItemonpurchaseComplete"), 420);
    EXPECT_EQ(integer("GoogleChongZhiItem60"), 2);
    EXPECT_EQ(integer("GoogleChongZhiItem300"), 1);
    EXPECT_EQ(integer("GoogleChongZhiItemonpurchaseComplete_yueka"), 30);
    EXPECT_THAT(requests(), IsEmpty());

    const int gold = HX::account()->huangjin;
    // The second round meets receipts that have been redeemed already, so the gold rises by 420
    // and not by 840.
    for (int round = 0; round < 2; ++round)
        standin::redeemReceipts(server, platform::SimulatedStore::receiptFolder());
    settle();
    EXPECT_EQ(HX::account()->huangjin, gold + 420);
    EXPECT_GT(HX::account()->yuekatime, HX::account()->servertime);
}

TEST_F(Rewards, ACancelledPurchaseOrAMissingStoreGrantsNothing) {
    auto& store = platform::SimulatedStore::instance();
    open("ChongzhiManage");
    store.outcome = platform::Store::Result::Cancelled;
    tile("gold_60")->cost_btn->click();
    // Pressed again before the first purchase is settled, so it does not reach the store. The
    // cancellation frees the button, and the later buy() makes the second request.
    tile("gold_60")->cost_btn->click();
    settle();
    EXPECT_EQ(buy("gold_60"), 0);
    EXPECT_THAT(store.requests, ElementsAre("gold_60", "gold_60"));

    device.configure([](platform::Config& config) { config.simulate.purchases = false; });
    EXPECT_EQ(buy("gold_60"), 0);
    EXPECT_THAT(toasts(), ElementsAre("商店暂不可用"));
    // The running total is not even created unless a purchase completes.
    EXPECT_FALSE(platform::settings::contains("GoogleChongZhiItemonpurchaseComplete"));
}

TEST_F(Rewards, TheDaysSummaryOpensOnlyForItsOwnList) {
    const auto summary = engine::find<HX::Dayrewards>();
    edit([](Player& player) {
        player.weiwang_jls.pop_back();
        // Neither a change to another list nor this list pushed with its contents unchanged may
        // open the summary.
        player.push(player.dayrewards);
    });
    EXPECT_FALSE(summary->content->isActive());

    open("OnlineManage");
    // 90,000 seconds are 25 hours, drawn as one day and one hour.
    edit([](Player& player) { player.online_time_day = 90'000; });
    tap("今日收获");
    EXPECT_THAT(requests(), ElementsAre("ondayreward()"));
    EXPECT_TRUE(shows("1.01:00:00"));

    // Each value equals its position, so a line that reads the wrong entry shows the wrong number.
    // There is no eleventh value, and the blue card line falls back to 0.
    edit([](Player& player) { player.dayrewards = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; });
    EXPECT_THAT(
        textsOf(*summary->content),
        testing::IsSupersetOf({"三星武将:1", "四星武将:2", "五星武将:3", "主城经验:4", "炼铁经验:5", "农业经验:6",
                               "金钱获得:7", "铁矿获得:8", "粮食获得:9", "绿品宝物卡:10", "蓝品宝物卡:0"}));
}

TEST_F(Rewards, AFreeDrawTakesThePlaceOfThePaidOne) {
    const auto draws = engine::find<HX::ZhaojiangPlane>();
    server.setScript({.answersRequests = false});
    open("zhaojiangManage");
    edit([](Player& player) { player.choujiang_2_free = 0; });
    // The paid button of the first draw is hidden, so choujiang_1() below has to come from its
    // free one. The second draw has no free turn left and is the other way round.
    EXPECT_FALSE(draws->btn_1->isActive());
    EXPECT_FALSE(draws->btn_2_free->isActive());
    for (const auto& button : draws->object().allInChildren<engine::Button>()) {
        if (button->isVisible() && button->text().contains("招募"))
            tap(button);
    }
    EXPECT_THAT(requests(), ElementsAre("choujiang_1()", "choujiang_2()", "choujiang_3()"));
}

using SummaryPopup = SmallScene;

TEST_F(SummaryPopup, TheItemLinesAreThoseTheSceneListsInItsOrder) {
    const QByteArray popup = R"(
        TextWidget { id: line }
        SceneObject { id: lines; TextWidget { id: green; text: "green" } TextWidget { id: blue; text: "blue" } }
        Dayrewards {
            content: lines; time_txt: line; star_3: line; star_4: line; star_5: line
            exp_zc: line; exp_lt: line; exp_ny: line; num_jc: line; num_tk: line; num_ls: line
            LIST
        })";
    const auto lines = [] {
        // Looked up afresh on each call, because every load() builds another popup.
        QStringList texts;
        for (const auto& text : engine::find<HX::Dayrewards>()->text_objects)
            texts << text->text();
        return texts;
    };
    // The list names the texts in the reverse of their order in the scene, so following the
    // children instead would be noticed. The copy is needed because replace() changes the array it
    // is called on.
    load(QByteArray(popup).replace("LIST", "text_objects: [blue, green]"));
    EXPECT_THAT(lines(), ElementsAre("blue", "green"));
    load(QByteArray(popup).replace("LIST", ""));
    EXPECT_THAT(lines(), IsEmpty()) << "the texts below it are no item lines of their own accord";
}

} // namespace
} // namespace test
