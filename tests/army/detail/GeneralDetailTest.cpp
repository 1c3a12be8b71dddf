/*
 * Drives the panel of a single general, which lies over the list of generals. A test either taps
 * his row, which requests his details and has the server answer, or calls answer to push a general
 * and a tab directly, even late or for someone else. The panel fills itself from that answer, and
 * its buttons lead to pickers and dialogs whose confirmation sends a request. The tests compare
 * the texts shown and the requests sent; requests() hands over only what is new since its last
 * call.
 */
#include "army/detail/FenjieContent.h"
#include "army/detail/ProcontentControl.h"
#include "army/detail/SkillItem.h"
#include "army/detail/SkillPlane.h"
#include "army/detail/StarData2.h"
#include "army/detail/StarDisplay.h"
#include "army/detail/StarLogo.h"
#include "army/detail/ZBitem.h"
#include "army/generals/Ku_bings.h"
#include "army/generals/NewJKItem.h"
#include "army/troops/BuduiItem.h"
#include "base/Patch.h"
#include "items/bag/BagManage.h"
#include "items/icons/BagItem.h"
#include "items/icons/ItemFamily.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "standin/Seed.h"
#include "support/ScratchRow.h"
#include "support/screens/ScreenTest.h"
#include "tables/VipLevels.h"

#include <numeric>

namespace test {
namespace {

using HX::SkillPlane;
using testing::IsSupersetOf;
using Veltor::bd;

/// Both are military, with five stars to begin with. Only the second has exclusive gear here.
constexpr int guanYu = 39;
constexpr int gearOwner = 33;
constexpr int exclusiveWeapon = 319;

class GeneralDetail : public ScreenTest {
protected:
    static base::Ref<SkillPlane> detail() { return HX::hub()->detailPlane; }
    static bool isOpen() { return detail()->object().isActive(); }
    static std::vector<int> pickable() {
        std::vector<int> items;
        for (const Veltor::bagitem& stack : HX::BagManage::of("BagPlane_select")->realyBagitems())
            items.push_back(stack.index);
        return items;
    }
    static std::vector<int> badgeLevels() {
        std::vector<int> levels;
        for (const HX::StarLogo* badge : detail()->starDisplay->starLogos())
            levels.push_back(badge->level());
        return levels;
    }

    /// Makes him the player's only general, and taps his row.
    void openDetailOf(const bd& general) {
        edit([&](standin::Player& player) { player.bds = {general}; });
        open("ku_bings");
        tap(cell<engine::Button>(in<HX::Ku_bings>("ku_bings")->scrollPlane, 0));
        EXPECT_THAT(requests(), ElementsAre(base::format("showBDdetail({0}, 1)", general.index).toStdString()));
    }
    // Pushes the details without a request. The default is a full list of 41 attributes, all zero,
    // for tests that do not look at them.
    void answer(const bd& general, int tab, const std::vector<int>& pros = std::vector<int>(41)) {
        edit([&](standin::Player& player) { player.onshowBDdetail(general, tab, pros); });
    }
    // Empties the bag first, so the picker can only offer what a test lists here.
    void stock(const std::vector<int>& items) {
        edit([&](standin::Player& player) {
            player.zbitems.clear();
            for (const int item : items)
                player.addItem(item, 1);
        });
    }
    void pickFirst() { tap(cell<HX::BagItem>(HX::BagManage::of("BagPlane_select")->scrollPlane, 0)->logo_img); }
};

// An answer is dropped while the list of generals is closed, and again for tab 0 when it is open.
TEST_F(GeneralDetail, OpensOnlyForATabAndOverTheGeneralsList) {
    const bd general = standin::recruit(guanYu);
    answer(general, SkillPlane::SkillsTab);
    EXPECT_FALSE(isOpen());
    open("ku_bings");
    answer(general, 0);
    EXPECT_FALSE(isOpen());

    answer(general, SkillPlane::MountTab + 1);
    EXPECT_TRUE(isOpen()) << "a tab that is none of the six opens the panel and fills nothing";
    EXPECT_FALSE(shows("关羽"));

    answer(general, SkillPlane::BiographyTab);
    EXPECT_TRUE(shows("关羽传"));
    EXPECT_EQ(detail()->contentIndex(), 4);
    tap("技能");
    EXPECT_FALSE(shows("关羽传"));
    EXPECT_EQ(detail()->contentIndex(), 2);

    EXPECT_THAT(badgeLevels(), ElementsAre(0, 0, 1));
    // The fill fails for general 0, but only after the badges were cleared, so the 1 of the
    // general before is not left standing.
    EXPECT_ANY_THROW(detail()->starDisplay->init({.index = 0}));
    EXPECT_THAT(badgeLevels(), ElementsAre(0, 0, 0));
    constexpr int bornWithEightStars = 244;
    answer(standin::recruit(bornWithEightStars), SkillPlane::SkillsTab);
    EXPECT_THAT(badgeLevels(), ElementsAre(0, 0, 0));
    EXPECT_TRUE(shows("魔化吕布"));
}

// He has five stars, so the skill of his sixth is listed in grey, with the star that unlocks it in
// place of its positions; skill id 0 leaves its row blank.
TEST_F(GeneralDetail, ListsSkillsAndGreysThoseStillLocked) {
    bd general = standin::recruit(guanYu);
    general.st4.skillid = 1;
    general.st5.skillid = 0;
    general.st6.skillid = 47;
    openDetailOf(general);

    const auto unlocked = detail()->skill_4;
    EXPECT_THAT(textsOf(unlocked->object()),
                ElementsAre("老谋深算 ", "（条件：前军，中军）", "智力+20", "攻击+25%", "回避几率+20%"));
    EXPECT_EQ(unlocked->zhili_go->get<engine::Text>()->color(), QColor("#00ff00"));
    EXPECT_EQ(unlocked->attackPre_go->get<engine::Text>()->color(), unlocked->skill_color);
    EXPECT_THAT(textsOf(detail()->skill_5->object()), IsEmpty());

    const auto locked = detail()->skill_6;
    EXPECT_THAT(textsOf(locked->object()),
                ElementsAre("仁义天下 ", "仁义天下(6星解锁)", "魅力+20", "全体兵力+20% ", "招降将领几率+10%"));
    EXPECT_EQ(locked->meili_go->get<engine::Text>()->color(), QColor("#808080"));

    EXPECT_EQ(HX::SkillItem::valibPosition_string({}), "");
    // Positions come out from front to rear whatever their order in the list, and the unknown 7 is
    // skipped.
    EXPECT_EQ(HX::SkillItem::valibPosition_string({3, 7, 1}), "（条件：前军，后军）");
}

TEST_F(GeneralDetail, ASkillRowHonoursMarksTheTableNeverSetsAndStopsAtAnUnknownSkill) {
    openDetailOf(standin::recruit(guanYu));
    const auto row = detail()->skill_4;
    // Writes into the loaded row of skill 1: col_8 becomes the 25%, and "3.0" in col_39 is read as
    // position 3, the rear.
    ScratchRow<Excel::Skills> skill(1);
    skill->col_2 = "试";
    skill->col_37 = "是";
    skill->col_38 = 1;
    skill->col_8 = 25;
    skill->col_39 = "3.0";
    row->init(true, {.index = 4, .skillid = 1});
    EXPECT_THAT(textsOf(row->object()), ElementsAre("试 ，自身无效", "（条件：后军）", "攻击+25%", "先手"));
    EXPECT_TRUE(row->isFirst_go->isActive());
    EXPECT_EQ(row->isFirst_go->inChildren<engine::Text>()->color(), row->skill_color);
    EXPECT_EQ(row->object().name(), "4_试");
    base::patch::install("RW::Util::stringArrayToIntArray", [](const QVariantList&) {
        return QVariant::fromValue(std::vector<int>{2, 1});
    });
    row->init(true, {.index = 4, .skillid = 1});
    base::patch::removeAll();
    EXPECT_EQ(row->name2_txt->text(), "（条件：前军，中军）") << "the positions go through the list parser";
    row->init(false, {.index = 4, .skillid = 1});
    EXPECT_EQ(row->isFirst_go->inChildren<engine::Text>()->color(), QColor("#808080"));
    // The row is emptied before the skill is looked up and renamed only after, so a failed lookup
    // leaves hidden lines under the old name 4_试.
    EXPECT_THROW(row->init(true, {.index = 4, .skillid = 999}), std::exception);
    EXPECT_TRUE(row->container->isActive());
    EXPECT_FALSE(row->isFirst_go->isActive());
    EXPECT_FALSE(row->attackPre_go->isActive());
    EXPECT_EQ(row->object().name(), "4_试");
}

TEST_F(GeneralDetail, ShowsEachOfTheServersAttributesOnItsLine) {
    std::vector<int> pros(41);
    // Entry i holds 100 + i, so a text tells which entry it came from: 105 is entry 5, and
    // 攻击%+108(137) joins entries 8 and 37.
    std::iota(pros.begin(), pros.end(), 100);
    // No gain over his own value makes the line grey, and so does the plain 0 in entry 6.
    pros[1] = 76; // his own intelligence
    pros[6] = 0;
    open("ku_bings");
    answer(standin::recruit(guanYu), SkillPlane::AttributesTab, pros);

    EXPECT_THAT(texts(), IsSupersetOf({"武力:98(100)", "魅力:94(104)", "速度:105", "攻击%+108(137)", "防御+109",
                                       "兵力%+111(139)", "本系兵力%+117", "克骑兵%+123", "回避%+131", "兵力:134",
                                       "全系速度+136", "战斗力:140"}));
    const auto sheet = detail()->pro_content->get<HX::ProcontentControl>();
    const QColor grey("#808080");
    EXPECT_NE(sheet->wuli_txt->color(), grey);
    EXPECT_EQ(sheet->zhili_txt->color(), grey);
    EXPECT_EQ(sheet->allpro_txt->color(), grey);

    // A list of 37 ends at entry 36. The lines are written one after another: 攻击 already shows the
    // new 1 when entry 37 is missed, while 攻击% and 防御 keep their texts from the answer before.
    expectError("index 37 is outside a list of 37");
    answer(standin::recruit(guanYu), SkillPlane::AttributesTab, std::vector<int>(37, 1));
    EXPECT_THAT(texts(), IsSupersetOf({"攻击+1", "攻击%+108(137)", "防御+109"}));

    // Short of speed, the attributes are coloured by his own values alone.
    expectError("index 5 is outside a list of 5");
    // 76 still equals his own value, yet its line is not grey: the greying comes after the read
    // that fails.
    answer(standin::recruit(guanYu), SkillPlane::AttributesTab, {98, 76, 1, 1, 1});
    EXPECT_TRUE(shows("智力:76(76)"));
    EXPECT_NE(sheet->zhili_txt->color(), grey);
    EXPECT_NE(sheet->meili_txt->color(), grey);
}

// An upgrade uses five copies and one must remain: of 11 copies 10 can go, which makes 2 upgrades,
// and that 2 is what is sent while the title counts copies. With 5 copies only 4 are free, so the
// picker's maximum is 0.
TEST_F(GeneralDetail, UpgradesFiveCopiesAtATimeAndKeepsOne) {
    bd general = standin::recruit(guanYu);
    general.st5 = {.index = 5, .level = 99, .exp = 40, .num = 11};
    general.st6 = {.index = 6, .level = 98, .num = 5};
    openDetailOf(general);
    tap("星级");
    const auto ripe = detail()->starData_5;
    const auto unripe = detail()->starData_6;
    EXPECT_FALSE(detail()->starData_4->object().isActive());
    EXPECT_THAT(textsOf(ripe->object()), IsSupersetOf({"5星", "等级99", "数量11", "40%"}));
    EXPECT_EQ(ripe->starLevel_txt->color(), ripe->color);
    EXPECT_EQ(unripe->starLevel_txt->color(), QColor("#ff0000"));
    EXPECT_EQ(unripe->starNums_txt->color(), QColor("#ff0000"));

    tap(unripe->okbtn);
    tap("升级");
    EXPECT_EQ(HX::hub()->numSelect->maxNum, 0);
    tap("关闭");
    tap("星级");

    tap(ripe->okbtn);
    tap("升级");
    slide(HX::hub()->numSelect->slider, 1);
    EXPECT_TRUE(shows("关羽 升级五星 X 10"));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("upgradeStar(39, 5, 2)"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(cell<HX::NewJKItem>(in<HX::Ku_bings>("ku_bings")->scrollPlane, 0)->star_txt->text(), "6星");
}

// Six copies less the one that is kept leave 5 to split. Of the items gained, the second toast
// comes a second later, and by then the first has gone.
TEST_F(GeneralDetail, ASplitShowsItsYieldOneItemASecond) {
    const auto itemToasts = [] {
        std::vector<int> items;
        for (const auto& icon : engine::findObject("toasts")->allInChildren<HX::BagItem>())
            items.push_back(icon->data.index);
        return items;
    };
    bd general = standin::recruit(guanYu);
    general.st5.num = 6;
    openDetailOf(general);
    tap("星级");
    tap("培养");
    tap("分解");
    slide(HX::hub()->numSelect->slider, 1);
    EXPECT_TRUE(shows("关羽 分解五星 X 5"));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("fenjieStar(39, 5, 5)"));
    EXPECT_FALSE(isOpen());
    wait(0.5);
    EXPECT_THAT(itemToasts(), ElementsAre(ItemId::FiveStarShard));
    wait(1);
    EXPECT_THAT(itemToasts(), ElementsAre(ItemId::SoulFragments.first));

    // The local general still has 6 copies, so this sets the player back to the state before the
    // split.
    openDetailOf(general);
    tap("星级");
    tap("快速分解");
    const auto panel = engine::find<HX::FenjieContent>();
    EXPECT_TRUE(shows("关羽 5星  数量6"));
    EXPECT_FALSE(panel->enter_btn->isInteractable());
    slide(panel->slider, 1);
    EXPECT_FALSE(panel->add_btn->isInteractable());
    tap("减少");
    tap(panel->enter_btn);
    EXPECT_THAT(requests(), ElementsAre("fenjieStar(39, 5, 4)"));

    // The panel stays open, and goes on with the copies that it was opened with.
    EXPECT_EQ(HX::account()->getBDof(guanYu)->st5.num, 2);
    EXPECT_TRUE(shows("关羽 5星  数量6"));
    EXPECT_EQ(panel->selectNum(), 4);
    slide(panel->slider, 1);
    tap(panel->enter_btn);
    EXPECT_THAT(requests(), ElementsAre("fenjieStar(39, 5, 5)"));
}

// The picker does not keep the general it was opened for: moving the slider reads the card again,
// and the confirmation sends the general that the card holds by then.
TEST_F(GeneralDetail, ThePickerOfACardNamesWhatTheCardHoldsAtEachChange) {
    bd general = standin::recruit(guanYu);
    general.st5.num = 6;
    openDetailOf(general);
    tap("星级");
    tap(detail()->starData_5->okbtn);
    tap("分解");

    // A late answer for another general refills the card while the picker is open.
    bd other = standin::recruit(gearOwner);
    other.st5.num = 6;
    edit([&](standin::Player& player) { player.bds.push_back(other); });
    answer(other, SkillPlane::StarsTab);
    slide(HX::hub()->numSelect->slider, 1);
    EXPECT_EQ(HX::hub()->numSelect->title_txt->text(),
              base::format("{0} 分解五星 X 5", HX::BuduiItem::rowDataOf(gearOwner).name()));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre(base::format("fenjieStar({0}, 5, 5)", gearOwner).toStdString()));
}

TEST_F(GeneralDetail, EachFillHidesTheStarCardsFirst) {
    bd general = standin::recruit(guanYu);
    general.st5.num = 6;
    openDetailOf(general);
    ASSERT_TRUE(detail()->starData_5->object().isActive());
    // With init doing nothing no card can show itself again, so one still visible afterwards would
    // be a card that the fill did not hide.
    base::patch::install("HX::StarData2::init", [](const QVariantList&) { return QVariant(); });
    answer(general, SkillPlane::StarsTab);
    base::patch::removeAll();
    for (const HX::StarData2* card : detail()->starDatas())
        EXPECT_FALSE(card->object().isActive()) << card->object().name().toStdString();
}

// Each piece left out fails one test: 183 is civil and he is military, 240 needs seven stars and
// he has five, 319 belongs to another. The slot divides the rest: 187 for the armour, 182 for the
// weapon.
TEST_F(GeneralDetail, AnEmptySlotOffersWhatHeCanWearAndComesBackFilled) {
    // A military sword, a civil one, an armour, a bow for seven stars, and another general's own weapon.
    stock({182, 183, 187, 240, exclusiveWeapon});
    openDetailOf(standin::recruit(guanYu));
    tap("装备");
    tap("防具");
    EXPECT_THAT(pickable(), ElementsAre(187));
    // Going back without a choice asks for his details again, with tab 3 for the gear.
    tap("返回");
    EXPECT_THAT(requests(), ElementsAre("showBDdetail(39, 3)"));

    tap("武器");
    EXPECT_THAT(pickable(), ElementsAre(182));
    pickFirst();
    EXPECT_THAT(requests(), ElementsAre("setUpZB(182, 0, 0, 39)", "showBDdetail(39, 3)"));
    EXPECT_EQ(HX::currentPanelName(), "ku_bings");
    EXPECT_TRUE(shows("龟纹剑"));
    EXPECT_EQ(detail()->zBitem_w->logo_img->sprite(), HX::iconOf(182));
}

TEST_F(GeneralDetail, ShowsComposedGearAndMountSkillsAndTakesGearOff) {
    bd general = standin::recruit(guanYu);
    // A composed weapon keeps three pieces in one slot. Its text has a line for the base, one for
    // six stars and one for seven, and all three numbers go into the request that takes it off.
    general.jlw = {.index = 240, .index_2 = 199, .index_3 = 270};
    general.jlzq = {.index = 198};
    openDetailOf(general);
    tap("骑术");
    EXPECT_THAT(textsOf(*detail()->zqskill_content), ElementsAre("汗血马", "抵御:受到坐骑技能伤害减免30%"));

    tap("装备");
    const auto slot = detail()->zBitem_w;
    EXPECT_EQ(slot->name_txt->text(), "双龙青龙弓");
    EXPECT_EQ(slot->desc_text->text(),
              "基础：克枪%+6,攻击%+5\n六星：破甲%+11,克盾%+28,防御%+11\n七星：防御%+12,兵力%+14,攻击%+13");
    EXPECT_TRUE(slot->chart_2_img->isActive() && slot->chart_3_img->isActive());
    tap("武器");
    EXPECT_THAT(requests(), ElementsAre("setDownZB(240, 199, 270, 39)"));
    EXPECT_FALSE(isOpen());

    answer(standin::recruit(guanYu), SkillPlane::MountTab);
    EXPECT_THAT(textsOf(*detail()->zqskill_content), ElementsAre("???", "尚未装备坐骑"));
    EXPECT_FALSE(slot->chart_2_img->isActive() || slot->name_txt->isActive());
}

// The owner may wear the piece with fewer stars than it asks of others, but cannot take it off
// again, so a dialog comes first. Cancelling only asks for his details anew, and once it is worn a
// tap on the slot sends nothing and leaves the panel open.
TEST_F(GeneralDetail, ExclusiveGearAsksFirstAndNeverComesOff) {
    bd general = standin::recruit(gearOwner);
    general.maxStar = 4; // below what the piece asks of others
    stock({exclusiveWeapon});
    openDetailOf(general);
    tap("装备");
    tap("武器");
    pickFirst();
    EXPECT_TRUE(shows("专属装备问天"));
    EXPECT_THAT(requests(), IsEmpty());
    tap("取消");
    EXPECT_THAT(requests(), ElementsAre("showBDdetail(33, 3)"));

    tap("武器");
    pickFirst();
    stock({134, exclusiveWeapon}); // gives the picked cell another piece
    // The first cell now holds 134, yet 319 is sent: the dialog goes by the piece it was opened
    // for.
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("setUpZB(319, 0, 0, 33)", "showBDdetail(33, 3)"));

    tap("武器");
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_TRUE(isOpen());
}

TEST_F(GeneralDetail, Formulas) {
    EXPECT_EQ(HX::ZBitem::attackOf(5, 3), 104);
    EXPECT_EQ(HX::ZBitem::defendOf(15, 2), 96);

    edit([](standin::Player& player) { player.vip_huangjin = 0; });
    EXPECT_EQ(SkillPlane::upgradeStarSucced(5), 70);
    edit([](standin::Player& player) { player.vip_huangjin = Excel::VipLevels::row(12).requiredGold(); });
    EXPECT_EQ(SkillPlane::upgradeStarSucced(6), 67);
    // The chance depends on the star and on the VIP level: at star 6 it is 67 with the gold of row
    // 12, and 75 at this level of 20.
    base::patch::install("HX::FuliManage::vip_level", [](const QVariantList&) { return 20; });
    EXPECT_EQ(SkillPlane::upgradeStarSucced(6), 75);
    base::patch::removeAll();
}

} // namespace
} // namespace test
