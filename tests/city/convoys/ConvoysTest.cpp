#include "army/arena/Jingji_army_select.h"
#include "army/expedition/Yuanzhengdui.h"
#include "army/formation/Chunzhen.h"
#include "base/Patch.h"
#include "city/convoys/LueduoManage.h"
#include "city/convoys/YunshuItem.h"
#include "city/convoys/YunshuManage.h"
#include "city/convoys/Yunshu_btns.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/Util.h"
#include "support/screens/ScreenTest.h"

namespace test {
namespace {

using standin::Player;
using Veltor::yunshu;

// The wording by which a raid record counts as a success. The tests below build records with and
// without it.
const QString raid = "<color=#8089f6>成功掠夺了</color>";
constexpr int stranger = 2001;

class Convoys : public ScreenTest {
protected:
    static base::Ref<HX::YunshuManage> transport() { return engine::find<HX::YunshuManage>(); }
    static base::Ref<HX::LueduoManage> plunder() { return engine::find<HX::LueduoManage>(); }
    static base::Ref<HX::YunshuItem> offer(int index) { return cell<HX::YunshuItem>(transport()->scrollPlane, index); }
    static base::Ref<HX::YunshuItem> target(int index) { return cell<HX::YunshuItem>(plunder()->scrollPlane, index); }
    static base::Ref<HX::Jingji_army_select> chooser() { return HX::hub()->jingji_army_select; }

    /// Puts `general` at the head of the second squad, and returns its army list as a request shows it.
    static std::string staffSecondSquad(int position, int general = 1) {
        const auto formation = in<HX::Yuanzhengdui>("yuanzhengdui_2")->chunzhen;
        formation->applyArmyList({general, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        // A position of 1 fills the ten posts and 0 leaves them vacant. Vacant posts make a
        // dispatch ask for confirmation first.
        formation->setPoss(std::vector(10, position));
        // The list is joined with bare commas, while the request log puts a space after each one,
        // so the text is adapted before the two are compared.
        return "[" + RW::Util::ListToString(formation->armyList()).replace(",", ", ").toStdString() + "]";
    }
    void answer(const base::Ref<engine::Button>& opener, const QString& caption) {
        tap(opener);
        tap(caption);
    }
};

TEST_F(Convoys, TheMenuAsksForLevel30ExceptForEvents) {
    edit([](Player& player) { player.level = 29; });
    tapMenu("运输");
    for (const char* entry : {"物资运输", "掠夺货车", "进贡抽奖"})
        tap(entry);
    // The three refused entries give the same toast, one for each tap, and the level of 29 is just
    // one short.
    EXPECT_EQ(toasts(), QStringList(3, "需要主公等级30及以上"));
    const auto menu = engine::find<HX::Yunshu_btns>();
    EXPECT_TRUE(menu->object().isActive()) << "a refusal leaves the player in the menu";
    tap("特殊事件");
    EXPECT_EQ(HX::currentPanelName(), "specilEventPlane");
    EXPECT_FALSE(menu->object().isActive()) << "and the way out of it closes it";

    edit([](Player& player) { player.level = 30; });
    tapMenu("运输");
    tap("掠夺货车");
    EXPECT_EQ(HX::currentPanelName(), "lueduoManage");
}

TEST_F(Convoys, AnOfferIsDispatchedTravelsAndIsTaken) {
    // The grain is set to exactly what offer 0 asks for. The checks below expect its price in
    // colour and its button off.
    edit([](Player& player) { player.liangshi = player.yunshus.at(0).start.num; });
    open("yunshuManage");
    EXPECT_EQ(offer(0)->desc_1_txt->text(), "上交物资:<color=#fac8cf>60W粮食</color>");
    EXPECT_FALSE(offer(0)->select_btn->isInteractable());
    EXPECT_THAT(textsOf(offer(1)->object()),
                ElementsAre("上交物资:120W铁矿", "运输时间:2小时", "奖励内容:44进贡点", "运输", "刷新"));
    EXPECT_EQ(offer(1)->logo->sprite(), "convoy/grade-2");

    const std::string army = staffSecondSquad(1);
    tap(offer(1)->select_btn);
    // Squads are counted from 0 here, so index 1 is the strength of the second squad.
    EXPECT_EQ(chooser()->army_2_txt->text(), base::format("远征队二：战力{0}", HX::account()->zhandouliOf(1)));
    requests();
    tap(chooser()->army_2_btn);
    EXPECT_THAT(requests(), ElementsAre("yunshu_select(1, " + army + ")"));

    open("yunshuManage");
    EXPECT_THAT(textsOf(offer(1)->object()),
                ElementsAre("运输中", "剩余物资:108W铁矿", "剩余时间:00:01:00", "预估获得:40进贡点",
                            "被掠夺次数1次，共被抢资源12W铁矿", "领取", "队伍"));
    EXPECT_EQ(offer(1)->logo->sprite(), "convoy/grade-2");
    tap("掠夺记录");
    EXPECT_TRUE(shows("黑山贼成功掠夺了12W物资"));
    // While the own convoy is on its way, another offer is answered with a toast and does not
    // reach the army chooser.
    tap(offer(2)->select_btn);
    EXPECT_THAT(toasts(), ElementsAre("当前正在运输中"));
    answer(offer(1)->dui_btn, "返回");
    EXPECT_EQ(HX::currentPanelName(), "yunshuManage");

    clock.advance(std::chrono::seconds(60));
    settle();
    EXPECT_EQ(offer(1)->desc_2_txt->text(), "剩余时间:00:00:00");
    open("yunshuManage");
    // At a remaining time of exactly zero the convoy cannot be taken yet. Just over a second
    // later, after the panel is opened again, it can.
    EXPECT_FALSE(offer(1)->take_btn->isInteractable());
    wait(1.1);
    open("yunshuManage");
    requests();
    tap(offer(1)->take_btn);
    EXPECT_THAT(requests(), ElementsAre("yunshu_take(1)"));
    // Taking the goods turns the row back into an offer, so the dispatch button returns and the
    // squad button goes.
    EXPECT_TRUE(offer(1)->select_btn->isVisible() && !offer(1)->dui_btn->isVisible());
}

TEST_F(Convoys, ACellShowsTheButtonsOfItsKindBeforeItsTexts) {
    // An entry whose role is the player's own id is the own convoy, so row 1 gets the travelling
    // layout while row 0 stays an offer.
    edit([](Player& player) { player.yunshus.push_back({.roleId = static_cast<int>(player.dbid), .level = 1}); });
    open("yunshuManage");
    // Between the reset of a login and the new player, the texts find no player to read.
    beginLoginAgain();
    ASSERT_FALSE(HX::account());
    expectError("there is no Account");
    // The refill fails once it reaches the texts. The buttons checked below must have been
    // switched before that, or the rows would keep a mix of two layouts.
    transport()->scrollPlane->refill(3);
    for (const auto& button : {offer(0)->select_btn, offer(0)->refesh_btn, offer(1)->take_btn, offer(1)->dui_btn})
        EXPECT_TRUE(button->isActive()) << button->name().toStdString();
    EXPECT_TRUE(offer(1)->bg_yunshuing->isActive());
}

TEST_F(Convoys, TheCaptionsWeighEachSquadsOwnFormationAndTheRequestSendsTheListOfAllThree) {
    edit([](Player& player) { player.liangshi = player.yunshus.at(0).start.num; });
    staffSecondSquad(1);
    std::vector<std::vector<int>> patched(3, std::vector(14, 0));
    patched.at(1).front() = 3;
    // The patch replaces the combined army list alone. The caption must still show the strength of
    // the squad's own formation, while the request must carry the patched list that starts with
    // general 3.
    base::patch::install("HX::Yuanzhengdui::allArmyGroups",
                         [&](const QVariantList&) { return QVariant::fromValue(patched); });
    open("yunshuManage");
    tap(offer(1)->select_btn);
    EXPECT_EQ(chooser()->army_2_txt->text(), base::format("远征队二：战力{0}", HX::account()->zhandouliOf(1)));
    requests();
    tap(chooser()->army_2_btn);
    base::patch::removeAll();
    EXPECT_THAT(requests(), ElementsAre("yunshu_select(1, [3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])"));
}

TEST_F(Convoys, ASquadWithoutAllItsOfficersGoesOnlyOnConfirmationAndAsItStandsThen) {
    staffSecondSquad(0);
    open("yunshuManage");
    tap(offer(0)->select_btn);
    tap(chooser()->army_2_btn);
    EXPECT_TRUE(shows("没有完全任命统领或参军，确定运输?"));
    EXPECT_THAT(requests(), IsEmpty());
    // The formation changes from general 1 to general 2 while the box is open. The request must
    // carry the list as it is on confirmation, not the one from the tap that opened the box.
    const std::string army = staffSecondSquad(0, 2);
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("yunshu_select(0, " + army + ")"));
}

TEST_F(Convoys, RefreshesAreSentUntilTheyCannotBePaid) {
    edit([](Player& player) {
        // One of the ten free refreshes is left, and 199 of each currency pays for one refresh at
        // 100 but not for a second. The first round therefore sends three requests and the second
        // yields three refusals.
        player.yunshu_timeStamp_1_refesh_free = 9;
        player.baiyi = player.huangjin = 199;
    });
    open("yunshuManage");
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const int index : {0, 1, 2})
            answer(offer(index)->refesh_btn, "确定");
    }
    EXPECT_THAT(requests(), ElementsAre("yunshu_refesh(1, 0)", "yunshu_refesh(2, 0)", "yunshu_refesh(3, 0)"));
    EXPECT_THAT(toasts(), ElementsAre("当天免费次数已用完", "需要白银100", "需要元宝100"));
    tap(offer(0)->refesh_btn);
    EXPECT_TRUE(shows("免费刷新普通运货车（10/10）"));
}

TEST_F(Convoys, TheFreeRefreshGoesByTheCountItsBoxShowed) {
    open("yunshuManage");
    // The count is swapped behind the open box: 9 becomes 10, and 10 becomes 9. The box that
    // showed 9 still sends its request and the one that showed 10 is refused, so the shown count
    // decides.
    for (const int shown : {9, 10}) {
        edit([shown](Player& player) { player.yunshu_timeStamp_1_refesh_free = shown; });
        tap(offer(0)->refesh_btn);
        edit([shown](Player& player) { player.yunshu_timeStamp_1_refesh_free = 19 - shown; });
        tap("确定");
    }
    EXPECT_THAT(requests(), ElementsAre("yunshu_refesh(1, 0)"));
    EXPECT_THAT(toasts(), ElementsAre("当天免费次数已用完"));
}

TEST_F(Convoys, WhatAVideoEarnsIsSentOnceAfterTheLogin) {
    edit([](Player& player) { player.vip_huangjin = 0; });
    open("lueduoManage"); // and never the transport panel, whose cells do the sending
    answer(target(0)->detect_btn, "免费");
    wait(0.5);
    // The last argument tells how the action was earned: 1 after a video, 0 when it was paid for.
    EXPECT_THAT(requests(), ElementsAre("yunshu_lueduo_detect(2001, 1)"));

    open("yunshuManage");
    answer(offer(2)->refesh_btn, "免费");
    wait(0.5);
    EXPECT_THAT(requests(), ElementsAre("yunshu_refesh(3, 1)"));
    // Another login must not send the earned refresh a second time.
    HX::logInAgain();
    wait(0.5);
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Convoys, OddListsFromTheServerAreShownAsFarAsTheyGo) {
    open("yunshuManage");
    edit([](Player& player) {
        // Resource type 9 has no name to show, so only the amount of 5W is left, and the levels 0
        // and 7 find no picture. Neither may keep the row from being drawn.
        player.yunshus = {{.start = {.type = 9, .num = 50'000}, .level = 0},
                          {.roleId = static_cast<int>(player.dbid), .level = 7}};
    });
    ASSERT_EQ(transport()->scrollPlane->totalCount(), 2);
    EXPECT_EQ(textsOf(offer(0)->object()).front(), "上交物资:5W");
    EXPECT_EQ(offer(0)->logo->sprite() + offer(1)->logoname->sprite(), "");
    EXPECT_TRUE(offer(1)->take_btn->isVisible());

    // The list now holds five offers and then the own convoy. Only four rows are shown: three
    // offers, with the own convoy in the last row.
    edit([](Player& player) { player.yunshus.insert(player.yunshus.begin(), 4, yunshu{.level = 1}); });
    ASSERT_EQ(transport()->scrollPlane->totalCount(), 4);
    EXPECT_FALSE(offer(2)->take_btn->isVisible());
    EXPECT_TRUE(offer(3)->take_btn->isVisible()) << "the own convoy keeps a row beside a full list of offers";
}

TEST_F(Convoys, ThePlunderListHoldsOnlyWhatMayStillBeRaided) {
    open("lueduoManage");
    edit([](Player& player) {
        // One second ahead is the least that still counts as travelling. Role 11, whose time
        // equals the server's, is already out.
        const int later = player.servertime + 1;
        std::vector fourRaids(4, "某人" + raid);
        // The fifth record is the player's own failed attempt. It neither adds to the count of
        // raids nor bars him from trying again, so role 14 stays in the list at 4/5.
        fourRaids.push_back(player.playername + "掠夺失败");
        // Each entry but the last breaks one condition: no owner, the player's own, already
        // arrived, raided five times, or raided by this player before.
        player.yunshus = {{.roleId = 0, .time = later},
                          {.roleId = static_cast<int>(player.dbid), .time = later},
                          {.roleId = 11, .time = player.servertime},
                          {.roleId = 12, .time = later, .lueduodatas = std::vector(5, "某人" + raid)},
                          {.roleId = 13, .time = later, .lueduodatas = {player.playername + raid}},
                          {.roleId = 14, .time = later, .lueduodatas = fourRaids}};
    });
    EXPECT_THAT(RW::Util::listOf(plunder()->yunshus, &yunshu::roleId), ElementsAre(14));
    EXPECT_EQ(target(0)->desc_4_txt->text(), "已被掠夺:4/5");
}

TEST_F(Convoys, AStrangerIsScoutedAndPlundered) {
    edit([](Player& player) {
        // The name holds markup and placeholder marks and must come out unchanged. The goods are
        // cut to whole W, so 819,999 reads 81W, and 90,061 seconds are one day, one hour, one
        // minute and one second.
        player.yunshus = {{stranger,
                           "<img src=x>{0}%1",
                           {3, 900'000, 50},
                           {3, 819'999, 45},
                           0x12,
                           7654,
                           player.servertime + 90'061,
                           {}}};
        // This scouting is recorded for 0x02 and the convoy carries 0x12, so the owner still shows
        // as question marks.
        player.yunshu_detects = {{stranger, 0x02, 0}}; // an earlier convoy of his
        player.baiyi = 99;
    });
    open("lueduoManage");
    EXPECT_THAT(textsOf(target(0)->object()),
                ElementsAre("运输势力:???", "剩余物资:81W金钱", "剩余时间:1.01:01:01", "已被掠夺:0/5", "掠夺", "侦查"));
    EXPECT_EQ(target(0)->logo->sprite(), "convoy/grade-3");
    wait(1.1);
    EXPECT_EQ(target(0)->desc_3_txt->text(), "剩余时间:1.01:01:00");

    answer(target(0)->detect_btn, "确定");
    EXPECT_THAT(toasts(), ElementsAre("需要白银100"));
    edit([](Player& player) { player.baiyi = 100; });
    answer(target(0)->detect_btn, "确定");
    EXPECT_THAT(requests(), ElementsAre("yunshu_lueduo_detect(2001, 0)"));
    EXPECT_TRUE(shows("运输势力:<img src=x>{0}%1    (战斗力:7654)"));
    EXPECT_FALSE(target(0)->detect_btn->isInteractable());

    // The posts are vacant here as well, but unlike a dispatch the raid goes out without a
    // confirmation.
    const std::string army = staffSecondSquad(0);
    tap(target(0)->lueduo_btn);
    tap(chooser()->army_2_btn);
    EXPECT_THAT(requests(), ElementsAre("yunshu_lueduo(2001, " + army + ")"));
    EXPECT_EQ(HX::currentPanelName(), "battle");
    // After the raid the stranger's convoy is gone from the list, as he may not be raided twice.
    EXPECT_THAT(plunder()->yunshus, IsEmpty());
}

} // namespace
} // namespace test
