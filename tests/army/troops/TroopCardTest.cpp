/*
 * Checks the troop card in battle, where it follows a slot, and outside battle, where it shows
 * totals and the general's duty, and then the static lookups for gear, generals and skills. The
 * battle test fills both sides before it enters the main scene; the other card test borrows the
 * card inside the number picker. The remaining tests need no screen and call the lookups directly,
 * one of them through a patch that shows where the combat power gets the troop type.
 */
#include "army/detail/SkillPlane.h"
#include "army/troops/BuduiItem.h"
#include "army/troops/GongFang.h"
#include "army/troops/ZhuangbeiItem.h"
#include "base/Patch.h"
#include "defs/Account.h"
#include "defs/BattleSlot.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "support/screens/ScreenTest.h"
#include "tables/Items.h"

namespace test {
namespace {

using HX::BuduiItem;
using HX::ZhuangbeiItem;
using TroopCard = ScreenTest;
using Battle = GameTest;

// Current and total values differ, so a card that draws the wrong one of a pair is caught: attack
// 120 against 100, defence 80 against 100, troops 200 of 300.
Veltor::bd fighter(int number) {
    return {.index = number,
            .level = 30,
            .exp = 45,
            .maxStar = 6,
            .attack = 120,
            .attack_total = 100,
            .defend = 80,
            .defend_total = 100,
            .bing = 200,
            .bing_total = 300,
            .zbw = {.index = 1, .level_Qianghua = 5}};
}

TEST_F(Battle, EachOfThe24CardsShowsItsSlotFromTheStartAndFollowsIt) {
    // The slots are filled before the scene is entered, so the cards have to draw a state that is
    // already there and cannot rely on a later change to fill them.
    server.edit([](standin::Player& player) {
        for (int slot = 0; slot < Account::battleSlotCount; ++slot) {
            // Our slot 0 gets general 1 and the enemy's slot 0 gets general 21, so a card bound to
            // the wrong side shows the wrong name.
            player.wufang_bings.at(slot) = fighter(1 + slot);
            player.difang_bings.at(slot) = fighter(21 + slot);
        }
        player.wufang_bings.at(0).state = HX::GongFang::Attacking;
    });
    enterMainScene();
    open("battle");
    for (int slot = 0; slot < Account::battleSlotCount; ++slot) {
        for (const bool isEnemy : {false, true}) {
            EXPECT_EQ(in<BuduiItem>(Veltor::BattleSlot{slot, isEnemy}.name())->jiangling_txt->text(),
                      BuduiItem::rowDataOf(slot + (isEnemy ? 21 : 1)).name());
        }
    }
    const auto card = in<BuduiItem>("onQibing_1Changed");
    EXPECT_THAT(textsOf(card->object()),
                ElementsAre("司马懿", "30", "级", "45%", "6", "120", "80", "200/300", "木马+5", "????"));
    // Attack 120 is above its total of 100 and turns green; defence 80 is below its total and
    // stays white.
    EXPECT_EQ(card->attack_txt->color(), QColor("#00ff00"));
    EXPECT_EQ(card->defend_txt->color(), QColor("#ffffff"));
    EXPECT_TRUE(card->gongFang->gong_go->isActive());
    EXPECT_FALSE(card->failBG->isActive());

    // An empty record has index 0, which stands for no general and hides the card.
    edit([](standin::Player& player) { player.wufang_bings.at(0) = {}; });
    EXPECT_FALSE(card->object().isActive());

    edit([](standin::Player& player) {
        // The troop count is left at 0, so the card shows 0/500 and the mark of defeat even though
        // the state is still Defending.
        player.wufang_bings.at(0) = {.index = 14, .bing_total = 500, .state = HX::GongFang::Defending};
        player.addBattleText("曹操败退");
    });
    EXPECT_EQ(card->bing_txt->text(), "0/500");
    EXPECT_TRUE(card->failBG->isVisible());
    EXPECT_TRUE(card->gongFang->fang_go->isActive() && !card->gongFang->gong_go->isActive());
    EXPECT_TRUE(shows("曹操败退"));

    // The other slots on our side are still filled here. Clearing the whole array is what brings
    // up the button that leads to the line-up.
    EXPECT_FALSE(shows("我军尚未出阵"));
    edit([](standin::Player& player) { player.wufang_bings = {}; });
    tap("前去布阵");
    EXPECT_EQ(HX::currentPanelName(), "chuanZhenPlane_1");
}

TEST_F(TroopCard, OutsideBattleShowsTotalsAndTheFirstDuty) {
    // Both generals are put in training, yet general 1 shows 出战中: his place in battle is found
    // before the training mission.
    edit([](standin::Player& player) { player.xunlianchangMissions = {{.missioner = 1}, {.missioner = 244}}; });
    const auto picker = HX::hub()->numSelect;
    const auto card = picker->buduiItem;
    // Opening the picker without a general hides its card, so this has to come before the card is
    // filled.
    picker->numOf({}, nullptr, 1, {});
    // The same fighter now shows 100, 100 and 300/300 where the battle card shows 120, 80 and
    // 200/300.
    card->initForJK(fighter(1));
    EXPECT_THAT(textsOf(card->object()),
                ElementsAre("司马懿", "30", "级", "45%", "6", "100", "100", "300/300", "木马+5", "????", "出战中"));
    card->initForZhaojiang(fighter(244));
    EXPECT_EQ(textsOf(card->object()).back(), "训练中");
    EXPECT_EQ(HX::BuduiItem::bingzhongOf(fighter(244)), HX::BuduiItem::bingzhongOfIndex(244));

    // With no general the shares come out as 0% and 0/0 without a failed division, and the card
    // drops the record it held.
    card->initForJK(std::nullopt);
    EXPECT_THAT(textsOf(card->object()), testing::IsSupersetOf({"0%", "0/0", "????", "????"}));
    EXPECT_FALSE(card->bd || card->state_go->isActive());
    EXPECT_TRUE(card->failBG->isVisible());

    picker->numOf({}, nullptr, 1, {});
    EXPECT_FALSE(card->object().isActive());
}

TEST(GearLabel, NamesAndTroopTypes) {
    // Number 0 means no gear, so the level is ignored. The level is added to item 133 but not to
    // its neighbour 134.
    EXPECT_EQ(ZhuangbeiItem::getName(0, 5), "????");
    EXPECT_EQ(ZhuangbeiItem::getName(133, 5), "补天石+5");
    EXPECT_EQ(ZhuangbeiItem::getName(134, 5), "青铜剑");
    EXPECT_THROW(ZhuangbeiItem::getName(9999, 0), base::Error);
    // Only the name is given, so it alone decides the type. One character is not enough: 刀盾 gives
    // 2 but 木盾 gives 0, and 马枪 gives 1 but 弓枪 gives 3.
    for (const auto& [name, type] :
         {std::pair("马枪", 1), {"龙驹", 1}, {"刀盾", 2}, {"木盾", 0}, {"弓枪", 3}, {"弓", 4}})
        EXPECT_EQ(ZhuangbeiItem::getTypeOfWeapon({.col_2 = name}), type) << name;
    for (int number = 1; number <= 50; ++number) {
        const Excel::ItemRow& troopGear = Excel::Items::row(number);
        EXPECT_EQ(ZhuangbeiItem::getTypeOfWeapon(troopGear), troopGear.col_15) << number;
    }
}

TEST(TableLookups, KnowTheirRowsAndFailOutside) {
    // Gear number 0 is a valid question with an empty answer, whereas general 0 and skill 0 throw.
    EXPECT_EQ(ZhuangbeiItem::rowDataOf(0), nullptr);
    EXPECT_EQ(ZhuangbeiItem::rowDataOf(493)->name(), "独轮车");
    EXPECT_EQ(BuduiItem::rowDataOf(339).name(), "王元姬");
    EXPECT_EQ(BuduiItem::bingzhongOfIndex(3), 4);
    EXPECT_EQ(BuduiItem::starOfIndex(244), 8);
    EXPECT_EQ(HX::SkillPlane::rowdataOf(234).number(), 234);
    // The last accepted numbers are item 493, general 339 and skill 234, and each upper case here
    // is one past them. Wrapping the calls as void functions lets lookups with different return
    // types share a list.
    const std::vector<std::pair<const char*, std::function<void()>>> outside{
        {"item 494 of a troop card", [] { ZhuangbeiItem::rowDataOf(494); }},
        {"general 0", [] { BuduiItem::rowDataOf(0); }},
        {"general 340", [] { BuduiItem::starOfIndex(340); }},
        {"skill 0", [] { HX::SkillPlane::rowdataOf(0); }},
        {"skill 235", [] { HX::SkillPlane::rowdataOf(235); }},
    };
    for (const auto& [what, lookUp] : outside)
        EXPECT_THROW(lookUp(), base::Error) << what;

    std::vector<int> fansHatsAndRobes;
    for (const Excel::ItemRow& row : ZhuangbeiItem::findTypeOf(1))
        fansHatsAndRobes.push_back(row.number());
    // The type is spread over three separate runs of numbers, so a single range from first to last
    // would take in foreign items.
    EXPECT_THAT(fansHatsAndRobes, testing::ElementsAre(67, 68, 69, 70, 71, 72, 73, 74, 87, 88, 89, 90, 91, 92, 105, 106,
                                                       107, 108, 109, 110));
    EXPECT_EQ(ZhuangbeiItem::findTypeOf(2).size(), 34);
}

TEST(TableLookups, CombatPowerTakesTheTroopTypeFromTheLookup) {
    // Skill 162, as a beast's property, gives bowmen 1 force for each 10 of strength; general 1 leads cavalry.
    const Veltor::mythzb beast{.type = 1, .pro1 = {162, 35}};
    EXPECT_EQ(Account::MythzbCore_countof({.index = 1}, beast, 3, 1), 0);
    int asked = 0;
    // The answer 4 is the type that 弓 has, which makes the general a bowman. Nothing else changes
    // between the two calls, so the step from 0 to 3 comes from this lookup.
    base::patch::install("HX::BuduiItem::bingzhongOf", [&](const QVariantList&) { return ++asked, 4; });
    EXPECT_EQ(Account::MythzbCore_countof({.index = 1}, beast, 3, 1), 3);
    // Skill 125 reaches every type, so his own is not asked.
    EXPECT_EQ(Account::MythzbCore_countof({.index = 1}, {.type = 1, .pro1 = {125, 35}}, 3, 1), 3);
    // The patch refers to the local counter, so it must not outlive this test.
    base::patch::removeAll();
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace test
