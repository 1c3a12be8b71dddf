/*
 * Tests the upgrades of buildings and of policies, and the city menu that leads between the
 * panels. A row shows level, demands and remaining time from the player's data, follows pushed
 * changes, and sends its own number with each upgrade or completion. Buildings are found by their
 * cell, policies by the name of their object. Several tests change the number, the level or the
 * account between a tap and its confirmation, to fix which value the row uses at which moment.
 */
#include "city/affairs/NeizhengItem.h"
#include "city/affairs/NeizhengSkill.h"
#include "city/construction/JiansheItem.h"
#include "city/construction/JiansheManage.h"
#include "city/menu/SubBtns.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/SmallScene.h"
#include "support/screens/ScreenTest.h"

namespace test {
namespace {

using standin::Player;

class Construction : public ScreenTest {
protected:
    base::Ref<HX::JiansheManage> panel() { return engine::find<HX::JiansheManage>(); }
    // Buildings count from 1, the cells of the list from 0.
    base::Ref<HX::JiansheItem> building(int number) { return cell<HX::JiansheItem>(panel()->jiansheplane, number - 1); }
};

TEST_F(Construction, AnUpgradeRunsIsPaidOffAndRaisesTheCost) {
    edit([](Player& player) {
        // Only building 1 is in the list, so the others are drawn at level 0. Going on from level
        // 9 costs 1,000,000 of each resource, which leaves the iron one short and red.
        player.jiansheMissions = {{.missionID = 1, .level = 9}};
        player.jinqian = 1'000'000;
        player.tiekuang = 999'999;
        player.yuekatime = 0;
    });
    open("jianshePlane");
    // The panel's own entry of the city menu fills the rows once more.
    tap("城建", engine::findObject("jianshePlane"));
    tap("建设");
    EXPECT_EQ(panel()->upgrades_txt->text(), "升级队伍0/1");
    EXPECT_EQ(building(1)->name_txt->text(), "国子监  <size=16>LV 9/50</size>");
    EXPECT_EQ(building(1)->desc2_txt->text(), "升级条件：金钱1000000 <color=#fa455e>铁矿1000000</color>");
    EXPECT_EQ(building(2)->name_txt->text(), "天坛  <size=16>LV 0/50</size>") << "a missing building";

    tap(building(1)->upgrate_btn);
    EXPECT_THAT(requests(), ElementsAre("upgrade_JiansheSkill_skill(1)"));
    edit([](Player& player) {
        // 135,000 seconds are one day, 13 hours and 30 minutes. The time set in the next line also
        // opens a second queue, so the header goes from 0/1 to 1/2.
        player.jiansheMissions.at(0).time = 135'000;
        player.yuekatime = player.servertime + 100;
    });
    EXPECT_EQ(building(1)->time_txt->text(), "1.13:30:00");
    EXPECT_FLOAT_EQ(building(1)->proess_img->fillAmount(), 0.25f);
    EXPECT_FALSE(building(1)->upgrate_btn->isActive());
    EXPECT_EQ(panel()->upgrades_txt->text(), "升级队伍1/2");

    tap(building(1)->complete_btn);
    EXPECT_TRUE(shows("是否立即完成？消耗100白银"));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("complete_JiansheSkill_skill(1)"));
    // Completion has raised the building to level 10, and the next step costs 1,100,000 of each
    // resource.
    EXPECT_TRUE(shows("升级条件：金钱1100000 铁矿1100000"));

    tap(building(1)->upgrate_btn);
    tap(building(1)->complete_btn);
    // Finishing at once costs 200 silver for this second upgrade, where the first cost 100.
    EXPECT_TRUE(shows("是否立即完成？消耗200白银"));
}

TEST_F(Construction, TheTrainingLevelIsLockedUpToTheLevelOfTheLastFill) {
    open("jianshePlane");
    EXPECT_FALSE(building(4)->lock_btn->isActive());
    EXPECT_EQ(building(5)->name_txt->text(), "训练场  <size=16>LV 23/50</size>");

    // The lock goes by the level that the panel was shown with, whatever a push has brought since.
    edit([](Player& player) { player.jiansheMissions.at(4).level = 24; });
    tap(building(5)->lock_btn);
    EXPECT_EQ(HX::hub()->numSelect->maxNum, 23);
    EXPECT_TRUE(shows("锁定训练场等级为 0"));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("setxunlianchangLevel(0)"));
    // A push writes the lock with its caption, while the fill on opening the panel writes just the
    // number.
    EXPECT_EQ(building(5)->name_txt->text(), "训练场  <size=16>LV 24/50 <color=#84fa95>(锁定等级：0)</color></size>");

    open("jianshePlane");
    EXPECT_EQ(building(5)->name_txt->text(), "训练场  <size=16>LV 24/50 <color=#84fa95>(0)</color></size>");
}

TEST_F(Construction, ARowThatCannotBeDrawnHearsNoPushesAndKeepsTheButtonsOfItsLastFill) {
    open("jianshePlane");
    const QString shown = building(1)->name_txt->text();
    // Between the reset of a login and the new player, a fill finds no player to read.
    beginLoginAgain();
    ASSERT_FALSE(HX::account());
    expectError("there is no Account");
    // The fill breaks off without a player, and the row is left without its subscription to
    // pushes. The level of 30 pushed below therefore stays unseen until the panel is opened again.
    panel()->jiansheplane->refill(5);
    waitUntil([] { return bool(HX::account()); });

    edit([](Player& player) { player.jiansheMissions.at(0).level = 30; });
    EXPECT_EQ(building(1)->name_txt->text(), shown);
    requests();
    // The button still works and sends the right number, although the last fill of the row failed.
    tap(building(1)->upgrate_btn);
    EXPECT_THAT(requests(), ElementsAre("upgrade_JiansheSkill_skill(1)"));
    open("jianshePlane");
    EXPECT_EQ(building(1)->name_txt->text(), "国子监  <size=16>LV 30/50</size>");
}

TEST_F(Construction, ARowGoesByTheNumberThatItGivesAtEachPressAndConfirmation) {
    edit([](Player& player) { player.jiansheMissions.at(0).time = 0; });
    open("jianshePlane");
    server.setScript({.answersRequests = false});
    // The patch is in place only during the press here, and only during the confirmation further
    // down. Both requests carry 4, so the number is read at the moment of sending and not kept
    // from the fill or from opening the box.
    base::patch::install("HX::JiansheItem::index", [](const QVariantList&) { return 4; });
    tap(building(1)->upgrate_btn);
    base::patch::removeAll();
    edit([](Player& player) { player.jiansheMissions.at(0).time = 100; });
    tap(building(1)->complete_btn);
    base::patch::install("HX::JiansheItem::index", [](const QVariantList&) { return 4; });
    tap("确定");
    base::patch::removeAll();
    EXPECT_THAT(requests(), ElementsAre("upgrade_JiansheSkill_skill(4)", "complete_JiansheSkill_skill(4)"));
}

class Affairs : public ScreenTest {
protected:
    // A policy's number comes from the name of its object, so renaming the object changes what the
    // row sends.
    base::Ref<HX::NeizhengItem> policy(int number) { return in<HX::NeizhengItem>(base::format("policy_{0}", number)); }
    QString header() { return engine::find<HX::NeizhengSkill>()->upgrades_txt->text(); }
};

TEST_F(Affairs, EachPolicyFollowsItsOwnLevelAndNamesItsBuilding) {
    // The levels 0 to 5 are given in the order of the policies 1 to 6, so a row that read another
    // policy's field would show a wrong number.
    edit([](Player& player) {
        player.zhanbei_liangshi_level = 0;
        player.zhanbei_tiekuang_level = 1;
        player.zhanbei_jinqian_level = 2;
        player.qianghua_zhaoJian_level = 3;
        player.qianghua_tiekuang_level = 4;
        player.qianghua_liangshi_level = 5;
        player.zhucheng_level = 2;
        player.liantie_level = 4;
        player.nongye_level = 6;
        player.jinqian = 180'000;
    });
    edit([](Player& player) { player.qianghua_zhaoJian_time = player.qianghua_tiekuang_time = 1; });
    // From level n a policy needs its building at n+1 and 30,000 money times n+1. The fourth takes
    // 80,000 times n+1, so 320,000 at level 3. What is missing turns red: main city 4 against 2,
    // ironworks 5 against 4. Agriculture 6 and 180,000 money are met exactly.
    const QStringList demands{"主城1 金钱30000",
                              "主城2 金钱60000",
                              "农业3 金钱90000",
                              "<color=#fa455e>主城4</color> <color=#fa455e>金钱320000</color>",
                              "<color=#fa455e>炼铁5</color> 金钱150000",
                              "农业6 金钱180000"};
    for (int level = 0; level < demands.size(); ++level) {
        EXPECT_EQ(policy(level + 1)->level_txt->text(), base::format("LV {0}/50", level));
        EXPECT_EQ(policy(level + 1)->jili_txt->text(), base::format("{0}%", level));
        EXPECT_EQ(policy(level + 1)->desc2_txt->text(), "升级条件：" + demands[level]);
    }
}

TEST_F(Affairs, PoliciesAreUpgradedPaidOffAndSelectedByGroup) {
    edit([](Player& player) { player.yuekatime = player.servertime + 100; });
    open("NeizhengSkill");
    tap(policy(4)->upgrate_btn);
    // One queue was already busy, so starting policy 4 fills both. Completing it brings the header
    // back to 1/2.
    EXPECT_EQ(header(), "升级队伍2/2");
    tap(policy(4)->complete_btn);
    EXPECT_TRUE(shows("是否立即完成？消耗400白银"));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("upgrade_neizheng_skill(4)", "complete_neizheng_skill(4)"));
    EXPECT_EQ(header(), "升级队伍1/2");
    EXPECT_TRUE(policy(4)->upgrate_btn->isActive());

    // A second tap on a policy in use drops it. The first three policies are cleared with 0 and
    // the last three with 7, so the two groups do not disturb each other.
    for (const int number : {3, 3, 4, 4, 6})
        tap(policy(number)->select_btn);
    EXPECT_THAT(requests(), ElementsAre("select_neizheng_skill_use(3)", "select_neizheng_skill_use(0)",
                                        "select_neizheng_skill_use(4)", "select_neizheng_skill_use(7)",
                                        "select_neizheng_skill_use(6)"));
    for (int number = 1; number <= 6; ++number)
        EXPECT_EQ(policy(number)->useBg->isActive(), number == 6) << number;
}

using PolicyRow = SmallScene;

TEST_F(PolicyRow, ARowThatCannotShowWhetherItIsInUseListensToNothing) {
    allowError("Please create VeltorApp"); // there is no player to ask
    load(R"(PolicyRow { name: "policy_1" })");
    EXPECT_EQ(engine::find<HX::NeizhengItem>()->nz_name_txt->text(), "战备.粮食");
    // The name is set before the row asks for a player and fails. It must not have registered for
    // the event by then, or pushes would reach a row that is only half set up.
    EXPECT_FALSE(Veltor::Event::hasRegisterOut("onNeizheng_qianghua_isuseChanged"));
}

using CityMenu = ScreenTest;

TEST_F(CityMenu, OpensOverEachCityPanelAndClosesOnTheWayToTheNext) {
    open("jianshePlane");
    // The round starts with the entry of the panel already shown and comes back to it at the end,
    // so leading to the current panel is covered as well.
    const std::pair<QString, QString> round[] = {
        {"建设", "jianshePlane"},        {"内政", "NeizhengSkill"}, {"兵部", "bingbuPlane"}, {"驿站", "yizhanPlane"},
        {"训练场", "xunlianchangPlane"}, {"天坛", "tiantanPlane"},  {"建设", "jianshePlane"}};
    for (const auto& [caption, panel] : round) {
        // The menu is looked up below the current panel, since each panel on the way has its own
        // and equal captions could be found elsewhere.
        const auto from = engine::findObject(HX::currentPanelName());
        const auto menu = from->inChildren<HX::SubBtns>()->content;
        EXPECT_FALSE(button(caption, from)) << "the menu is closed";
        tap("城建", from);
        tap(caption, from);
        EXPECT_EQ(HX::currentPanelName(), panel);
        EXPECT_FALSE(menu->isActive());
    }
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Affairs, APolicyGoesByTheNumberOfItsRowAtEachPressAndConfirmation) {
    open("NeizhengSkill");
    server.setScript({.answersRequests = false});
    const auto row = policy(4);
    // A running time brings out the completion button. Setting it back to 0 further down brings
    // back the one for upgrading.
    edit([](Player& player) { player.qianghua_zhaoJian_time = 100; });
    tap(row->complete_btn);
    // The rename comes between the press and the confirmation, and the request carries 2, so the
    // number is read on confirming.
    row->object().setName("policy_2");
    tap("确定");
    edit([](Player& player) { player.qianghua_zhaoJian_time = 0; });
    row->object().setName("policy_5");
    tap(row->upgrate_btn);
    row->object().setName("policy_4");
    EXPECT_THAT(requests(), ElementsAre("complete_neizheng_skill(2)", "upgrade_neizheng_skill(5)"));
}

} // namespace
} // namespace test
