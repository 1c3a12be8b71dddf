/*
 * Drives the formation panels through taps and compares what the slots, texts, settings and
 * requests then hold. A formation has twelve slots in four rows of three, one row for each troop
 * type, and ten role positions that travel as two packed words behind the generals. A role button
 * starts a round in which overlays take the taps; outside a round a tap on a slot empties it or
 * opens the picker. Slots and roles are written to the settings under the player's id and an
 * object path, so several tests enter the main scene again to see what is read back.
 */
#include "army/arena/ArmyGroupManage.h"
#include "army/formation/BuduiPlane.h"
#include "army/formation/BuduiPosition.h"
#include "army/generals/GeneralPicker.h"
#include "army/generals/Jiangku_buduiItem.h"
#include "army/generals/Ku_bings.h"
#include "army/troops/BuduiItem.h"
#include "base/Patch.h"
#include "platform/Settings.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/AutoScale.h"
#include "support/screens/Armies.h"
#include "support/screens/ScreenTest.h"
#include "tables/ItemId.h"
#include "tables/Skills.h"

namespace test {
namespace {

using HX::ArmyGroupManage;
using HX::BuduiPosition;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Field;
using testing::Not;
using testing::SizeIs;

const QString tab = "chuanZhenPlane_1";
const QString group = "ArmyGroup_1";

QString nameOf(int general) {
    return Excel::Generals::row(general).name();
}

// Finds a skill by the columns it recommends. The table must hold a row with exactly these columns
// in this order, since the result of the search is used without a check.
int skillFor(const std::vector<int>& columns) {
    return std::ranges::find(Excel::Skills::rows(), columns, &Excel::SkillRow::positions)->number();
}

class Formation : public ScreenTest {
protected:
    /// Taps an empty slot, and returns the generals that the picker offers.
    std::vector<int> openPicker(const QString& panel, int slot) {
        open(panel);
        tap(slotOf(panel, slot)->btn);
        std::vector<int> offered;
        for (const Veltor::bd& general : HX::generalPicker()->jldatas)
            offered.push_back(general.index);
        return offered;
    }
    int pickFirst(const QString& panel, int slot) {
        const int general = openPicker(panel, slot).at(0);
        tap(cell<engine::Button>(HX::generalPicker()->scrollPlane, 0));
        return general;
    }
    // Taps the overlay and not the slot's own button: the overlay gives the slot's general the
    // role being chosen, while the button would empty the slot or open the picker.
    void offerTo(int slot) { tap(slotOf(group, slot)->overlay); }

    static QString textAt(const QString& panel, const QString& path) {
        return formationOf(panel)->object().child(path)->get<engine::Text>()->text();
    }
    // Reads each slot's isselect flag, which is set while its overlay is hidden, and returns the
    // slot numbers, counted from 1. During a round these are the slots already chosen.
    static std::vector<int> slotsWithoutOverlay() {
        std::vector<int> numbers;
        for (const auto& slot : formationOf(group)->localChunzhenItems) {
            if (slot->isselect())
                numbers.push_back(slot->position());
        }
        return numbers;
    }
};

TEST(PositionWords, HoldFourBitsForEachRole) {
    // The first word takes the first two positions and the second word the other eight, lowest
    // bits first. 3 and 5 give 3 + 5 × 16 = 83; the list 1, 2, 3, 1, 2, 3, 1, 2 reads backwards as
    // 0x21321321. A last position of 9 sets the sign bit, hence the cast.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases{
        {{3, 5, 1, 2, 3, 1, 2, 3, 1, 2}, {83, 0x21321321}},
        {{12, 1, 3, 3, 3, 3, 3, 3, 3, 3}, {28, 0x33333333}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 9}, {0, static_cast<int>(0x90000000)}},
    };
    // The pairs are copied because bings_data_binOf writes to the list it is given, as the case of
    // the large numbers below shows.
    for (auto [positions, words] : cases) {
        EXPECT_EQ(ArmyGroupManage::bings_data_binOf(positions), words);
        // Bits above the low eight of the first word must be ignored when it is unpacked, so
        // 0x7700 is added to prove it.
        EXPECT_EQ(ArmyGroupManage::bings_data_of(words[0] | 0x7700, words[1]), positions);
    }
    // Only the low four bits of each of the ten are kept, also in the list given.
    std::vector<int> large{17, 0, 18, 0, 0, 0, 0, 0, 0, 31, 40};
    EXPECT_THAT(ArmyGroupManage::bings_data_binOf(large), ElementsAre(1, static_cast<int>(0xF0000002)));
    EXPECT_THAT(large, ElementsAre(1, 0, 2, 0, 0, 0, 0, 0, 0, 15, 40));
}

TEST(RecommendedColumns, ComeFromTheSkillsOfTheStarsReached) {
    Veltor::bd general{.st3 = {.skillid = skillFor({2, 3})}, .st4 = {.skillid = skillFor({1, 2})}};
    // Below star 3 no skill counts. Star 3 brings columns 2 and 3; star 4 adds columns 1 and 2, of
    // which just 1 is new, so it goes to the end and nothing is named twice. Star 8 adds nothing,
    // as no further skill is set.
    for (const auto& [star, text] : {std::pair(2, "无"), {3, "中,后"}, {4, "中,后,前"}, {8, "中,后,前"}}) {
        general.maxStar = star;
        EXPECT_EQ(BuduiPosition::strPositionOf(BuduiPosition::valibPosition(general)), text);
    }
}

TEST_F(Formation, TheEmptySlotsThatTheSceneWritesAtItsStartAreOnDisk) {
    const QString key = base::toText(HX::account()->dbid) + slotOf(tab, 1)->object().path();
    // Reloading makes the check see the stored file. The fallback text differs from "0", so a key
    // that was never written would fail.
    platform::settings::reload();
    EXPECT_EQ(platform::settings::text(key, "absent"), "0");
}

TEST_F(Formation, ASlotIsKeptUnderThePathThatThePathHelperGives) {
    // The replacement has to be in place while the general is picked, because the key is made at
    // that moment. It can go before the setting is read.
    base::patch::install("RW::Util::getObjectPath", [](const QVariantList&) { return QString("moved"); });
    const int general = pickFirst(tab, 1);
    base::patch::removeAll();
    EXPECT_EQ(platform::settings::text(base::toText(HX::account()->dbid) + "moved"), base::toText(general));
}

TEST_F(Formation, ATabIsFilledThroughThePickerSentAndKeptForItsPlayerOnly) {
    std::vector<int> generals(12);
    for (const int slot : {1, 2, 6, 7, 12}) {
        generals[slot - 1] = pickFirst(tab, slot);
        EXPECT_EQ(HX::currentPanelName(), tab);
        // Three slots make one troop row: (slot + 2) / 3 in whole numbers turns slots 1 and 2 into
        // 1, 6 into 2, 7 into 3 and 12 into 4.
        EXPECT_EQ(HX::BuduiItem::bingzhongOf(generals[slot - 1]), (slot + 2) / 3);
    }
    const QString powerBefore = base::format("战力：{0}", HX::account()->zhandouliOf(generals));
    // Tapping a filled slot empties it, and the expected list follows with a 0 at index 6.
    tap(slotOf(tab, 7)->btn);
    generals[6] = 0;
    // The power is drawn anew when the panel opens, not when a slot changes.
    EXPECT_TRUE(shows(powerBefore));
    open(tab);
    EXPECT_TRUE(shows(base::format("战力：{0}", HX::account()->zhandouliOf(generals))));

    tap("军团长");
    tap("参军");
    EXPECT_THAT(toasts(), ElementsAre("暂不开放", "暂不开放"));
    tap("出战");
    // The tab refuses both roles with a toast, so the two role words behind the generals are sent
    // as 0.
    EXPECT_THAT(requests(), ElementsAre("setchuzhan(" + printed(generals) + ", {0, 0})"));
    tap("阵型二");
    EXPECT_TRUE(shows("战力：0"));

    // Another player enters the same scene with the same object paths. His slots must be empty,
    // and the first player must find his own generals again.
    enterMainScene(standin::account::admin);
    EXPECT_THAT(formationOf(tab)->curChunzhens(), Each(0));
    enterMainScene();
    EXPECT_EQ(formationOf(tab)->curChunzhens(), generals);
}

TEST_F(Formation, ThePickerLeavesOutThoseWhoStandInTheSameSet) {
    const int inTab = fillFormation("chuanZhenPlane_2", 0).at(0);
    const int inGroup = fillFormation("ArmyGroup_2", 1).at(0);
    const int inSquad = fillFormation("yuanzhengdui_3", 2).at(0);
    const int inTraining = sampleGenerals(3).at(0);
    edit([&](standin::Player& player) {
        player.wufang_bings = {};
        player.xunlianchangMissions = {{.missionID = 1, .time = 1000, .missioner = inTraining}};
    });
    // Returns those of the four who are missing from the picker, in the order tab, group, squad,
    // training. The slot tapped has to be empty, or the tap would clear it and open no picker.
    const auto refusedBy = [&](const QString& panel) {
        const auto offered = openPicker(panel, 1);
        std::vector refused{inTab, inGroup, inSquad, inTraining};
        std::erase_if(refused, [&](int general) { return std::ranges::count(offered, general) > 0; });
        return refused;
    };
    // Each tap takes the generals of the army groups and of the squads, whichever set the slot needs.
    QStringList taken;
    for (const char* set : {"HX::ArmyGroupManage::allArmyBings", "HX::Yuanzhengdui::allyuanzhend"})
        base::patch::install(set, [&taken, set](const QVariantList&) {
            taken << set;
            return QVariantList();
        });
    openPicker(tab, 1);
    base::patch::removeAll();
    EXPECT_EQ(taken.size(), 2);
    // The first general stands in the second tab, and tabs do not exclude one another, so the
    // first tab offers him. Groups and squads do look at their siblings, and squads also refuse a
    // general in training.
    EXPECT_THAT(refusedBy(tab), IsEmpty());
    EXPECT_THAT(refusedBy(group), ElementsAre(inGroup));
    EXPECT_THAT(refusedBy("yuanzhengdui_1"), ElementsAre(inSquad, inTraining));
    slotOf(tab, 2)->setJlindex(inTab);
    EXPECT_THAT(refusedBy(tab), ElementsAre(inTab));

    // A tab's own slots are read again at each test, also while the picker stays open.
    const int placedMeanwhile = openPicker(tab, 1).at(0);
    slotOf(tab, 3)->setJlindex(placedMeanwhile);
    // Running the search again filters anew without closing the picker, so the general placed a
    // moment ago has to vanish from the list.
    HX::generalPicker()->handle_find_btn();
    EXPECT_THAT(HX::generalPicker()->jldatas, Not(Contains(Field(&Veltor::bd::index, placedMeanwhile))));
}

TEST_F(Formation, TheStaffIsAppointedAndLeavesWithItsSlot) {
    const auto army = fillFormation(group, 0);
    open(group);
    // With answers switched off, the details requested for each officer stay out until the test
    // delivers them itself.
    server.setScript({.answersRequests = false});
    tap("军团长");
    offerTo(3);
    EXPECT_THAT(slotsWithoutOverlay(), ElementsAre(3));
    tap("军团长");
    tap("军师");
    offerTo(3);
    EXPECT_THAT(toasts(), ElementsAre("军团长与军师不能为同一武将"));
    offerTo(5);
    tap("军师");
    EXPECT_THAT(requests(), ElementsAre("showBDdetail(" + std::to_string(army[2]) + ", 0)",
                                        "showBDdetail(" + std::to_string(army[4]) + ", 0)"));
    edit([&](standin::Player& player) {
        // The answers arrive in the opposite order to the requests and hold the same numbers for
        // both generals. Each must still reach the button of its own role, which draws its own
        // effect from them: +11 for one's own speed, -19 for the enemy's.
        for (const int general : {army[4], army[2]}) {
            std::vector<int> attributes(40);
            attributes[1] = 37;
            attributes[3] = 58;
            player.onshowBDdetail(player.general(general), 0, attributes);
        }
    });
    EXPECT_EQ(textAt(group, "btns/Button_1/name"), nameOf(army[2]));
    EXPECT_EQ(textAt(group, "btns/Button_1/content"), "我方速度+11");
    EXPECT_EQ(textAt(group, "btns/Button_2/content"), "敌方速度-19");
    // Index 12 is the first role word behind the twelve generals: slot 3 in the low four bits and
    // slot 5 above it, 3 + 5 × 16 = 83.
    EXPECT_EQ(formationOf(group)->armyList().at(12), 83);

    // Emptying the slot takes the role from its general and clears his name, but leaves the other
    // officer alone.
    tap(slotOf(group, 3)->btn);
    EXPECT_EQ(textAt(group, "btns/Button_1/name"), "");
    EXPECT_EQ(textAt(group, "btns/Button_2/name"), nameOf(army[4]));

    // The emptied slot shows its overlay again after a choice, and still has the action of the time before.
    tap("军师");
    offerTo(6);
    // This tap on the empty slot must not win: the second role stays at slot 6.
    offerTo(3);
    EXPECT_THAT(formationOf(group)->poss(), ElementsAre(0, 6, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(Formation, AnEmptiedSlotTakesEveryRoleWhosePositionNamesItCountedFromTheRoleRow) {
    fillFormation(group, 0);
    open(group);
    // A list from the server may hold an officer's position beyond his row's three columns: the cavalry leader's 5
    // names slot 5, and the shield leader's 5 names slot 8.
    formationOf(group)->setPoss({0, 0, 5, 0, 5, 0, 0, 0, 0, 0});
    tap(slotOf(group, 5)->btn);
    EXPECT_THAT(formationOf(group)->poss(), ElementsAre(0, 0, 0, 0, 5, 0, 0, 0, 0, 0));
    tap(slotOf(group, 8)->btn);
    EXPECT_THAT(formationOf(group)->poss(), Each(0));
}

TEST_F(Formation, OfficersMustQualifyAndEveryRoleIsKeptAcrossARestart) {
    const auto army = fillFormation(group, 0);
    edit([&](standin::Player& player) {
        for (const int slot : {2, 7, 8, 12})
            makeOfficer(player, army[slot - 1]);
        // The general in slot 7 meets every condition but this one, as his level is one short.
        player.general(army[6]).level = 149;
    });
    open(group);
    tap("统领");
    offerTo(2);
    // Slots 2 and 8 stand in different rows, and each row has a leader of its own, so the second
    // choice does not replace the first.
    offerTo(8);
    EXPECT_THAT(slotsWithoutOverlay(), ElementsAre(2, 8));
    const int force = HX::Jiangku_buduiItem::proOf(*HX::account()->getBDof(army[7]), 0);
    EXPECT_EQ(textAt(group, "texts/q_1"), base::format("{0}|枪 技伤害+{1}%", nameOf(army[7]), force));
    tap("统领");
    tap("参军");
    offerTo(12);
    // Read from the low end, four bits a role: 2 is the first row's leader in column 2, the fifth
    // digit 2 is the third row's leader, from slot 8 - 6, and the top digit 3 is the last row's
    // second officer, from slot 12 - 9.
    EXPECT_EQ(formationOf(group)->armyList().at(13), 0x30020002);
    tap("参军");
    tap("军团长");
    offerTo(1);
    tap("军团长");
    tap("军师");
    offerTo(4);
    tap("军师");

    enterMainScene();
    // Kept by player and object path: the roles as a list of numbers, each slot's general as a number.
    const QString player = base::toText(HX::account()->dbid);
    EXPECT_EQ(formationOf(group)->object().path(), "Canvas/panels/ArmyGroup_1/chunzhen");
    EXPECT_EQ(platform::settings::text(player + "setPosCanvas/panels/ArmyGroup_1/chunzhen"), "1,4,2,0,0,0,2,0,0,3");
    EXPECT_EQ(platform::settings::integer(player + slotOf(group, 12)->object().path()), army[11]);
    // A slot that never held a general has been written too, as empty.
    EXPECT_EQ(platform::settings::text(player + slotOf(tab, 1)->object().path()), "0");
    open(group);
    // Slot 1 in the low four bits and slot 4 above it give 0x41, the same pair that begins the
    // stored list.
    EXPECT_EQ(formationOf(group)->armyList().at(12), 0x41);
    EXPECT_EQ(textAt(group, "btns/Button_1/name"), nameOf(army[0]));
    EXPECT_EQ(textAt(group, "btns/Button_2/name"), nameOf(army[3]));
    EXPECT_TRUE(shows(nameOf(army[11]) + "|弓 技命中+"));
    tap("统领");
    EXPECT_THAT(slotsWithoutOverlay(), ElementsAre(2, 8));
    // Two conditions now fail, the player's level of 44 and the general's 149, and these two are
    // drawn in red. The other two stay green.
    edit([](standin::Player& player) { player.level = 44; });
    offerTo(7);
    using RW::AutoScale, RW::colored;
    EXPECT_EQ(in<engine::Text>("toasts")->text(),
              base::format("统领参军生效条件：{0},{1},{2},{3}", colored(AutoScale::red_3, "主公45级"),
                           colored(AutoScale::green_3, "初始五星将领"), colored(AutoScale::red_3, "七星满级"),
                           colored(AutoScale::green_3, "黄品坐骑")));
    // A refused offer still costs the row its leader: slot 7 lies in the same row as slot 8, whose
    // general held the role until now.
    EXPECT_EQ(textAt(group, "texts/q_1"), "???|枪 技伤害+???");
    tap("统领");
    tap(slotOf(group, 2)->btn);
    // Emptying slot 2 clears the first row's leader as well, which leaves just the 3 for slot 12
    // in the top digit.
    EXPECT_EQ(formationOf(group)->armyList().at(13), 0x30000000);
}

TEST_F(Formation, SelectModeIsLeftByARoleButtonOnlyWhileAnOverlayShows) {
    open(group);
    tap("军团长");
    // During a round the slot's own button must do nothing, so the picker stays closed.
    tap(slotOf(group, 1)->btn);
    EXPECT_EQ(HX::currentPanelName(), group);
    // No slot is offered, so no overlay shows, and the second press chooses anew.
    tap("军团长");
    tap(slotOf(group, 1)->btn);
    EXPECT_EQ(HX::currentPanelName(), group);
    // Opening the panel again ends the round, and the same tap now reaches the picker.
    open(group);
    tap(slotOf(group, 1)->btn);
    EXPECT_EQ(HX::currentPanelName(), "ku_findbings_select");
}

TEST_F(Formation, SelectModeIsEnteredByAllSlotsAtOnceAndLeftByEachInTurn) {
    fillFormation(group, 0);
    open(group);
    // Every slot ignores its own taps before the first is offered.
    std::vector<int> selectingAtOffer;
    // The replacement counts the slots that are selecting at each offer. Twelve at the first call
    // means that the flags are set in one pass and the offers made in a second. As it replaces the
    // real method, no overlay appears.
    base::patch::install("HX::LocalChunzhenItem::setIsselect", [&](const QVariantList&) {
        selectingAtOffer.push_back(static_cast<int>(std::ranges::count_if(
            formationOf(group)->localChunzhenItems, [](const auto& slot) { return slot->isselecting; })));
        return QVariant();
    });
    tap("军团长");
    base::patch::removeAll();
    EXPECT_THAT(selectingAtOffer, AllOf(SizeIs(12), Each(12)));
    // No overlay was shown, so this press offers the slots again.
    tap("军团长");

    std::vector<int> overlaysAtRedraw;
    base::patch::install("HX::LocalChunzhenItem::setJlindex", [&](const QVariantList&) {
        overlaysAtRedraw.push_back(12 - static_cast<int>(slotsWithoutOverlay().size()));
        return QVariant();
    });
    open(group);
    base::patch::removeAll();
    // Each slot is redrawn before its own overlay goes, and before the next slot is touched:
    // twelve overlays at the first redraw, one at the last.
    EXPECT_THAT(overlaysAtRedraw, ElementsAre(12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
}

TEST_F(Formation, AnOfficersRoundStoresTheRolesAsTheyWereAtItsPress) {
    const auto army = fillFormation(group, 0);
    edit([&](standin::Player& player) {
        for (const int slot : {2, 8})
            makeOfficer(player, army[slot - 1]);
    });
    open(group);
    tap("统领");
    offerTo(2);
    // This change falls between two choices of one round. The next choice writes back the whole
    // list copied when the button was pressed, so the 4 is gone afterwards.
    formationOf(group)->setPoss({4, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    offerTo(8);
    EXPECT_THAT(formationOf(group)->poss(), ElementsAre(0, 0, 2, 0, 0, 0, 2, 0, 0, 0));
}

TEST_F(Formation, TheTipAndTheMarkersTellWhoStandsInTheWrongColumn) {
    const auto army = fillFormation(tab, 0);
    edit([&](standin::Player& player) {
        // Below star 3 nobody has a recommended column, so just the two generals raised next can
        // stand right or wrong. Both want column 1 or 2: slot 2 fits, slot 3 does not.
        for (const int general : sampleGenerals(0))
            player.general(general).maxStar = 2;
        for (const int general : {army[1], army[2]}) {
            player.general(general).maxStar = 3;
            player.general(general).st3.skillid = skillFor({1, 2});
            player.general(general).jlzq = {};
        }
        player.general(army[0]).jlzq = {.index = ItemId::FineGear.last};
    });
    open(tab);
    // Empties the slot, so that the markers below also meet a card without a general, which must
    // show no text.
    tap(slotOf(tab, 12)->btn);
    EXPECT_EQ(formationOf(tab)->positionTips_txt->text(), "参考位置：" + nameOf(army[2]) + "--前,中");

    const auto marker = [](int slot) { return slotOf(tab, slot)->buduiItem->buduiPosition; };
    tap("站位");
    EXPECT_THAT(textsOf(marker(1)->object()), ElementsAre("参考位置：无"));
    EXPECT_TRUE(marker(2)->normal_txt->isActive());
    EXPECT_TRUE(marker(3)->unnormal_txt->isActive());
    EXPECT_FALSE(marker(3)->zbzq_img->isActive());
    EXPECT_THAT(textsOf(marker(12)->object()), IsEmpty());
    // A card that empties hides the gear of its last general without forgetting it.
    const base::Ref mount = marker(1)->zbzq_img;
    const engine::Sprite ridden = mount->sprite();
    ASSERT_TRUE(mount->isActive());
    // The mount is hidden but its sprite stays, so code that reads the sprite has to look at the
    // visibility first.
    marker(1)->init(std::nullopt, 1);
    EXPECT_FALSE(mount->isActive());
    EXPECT_EQ(mount->sprite(), ridden);
    EXPECT_THAT(textsOf(marker(1)->object()), IsEmpty());
    EXPECT_TRUE(marker(1)->unnormal_txt->isActive()) << "the texts keep their visibility";
    tap("收起站位");
    EXPECT_FALSE(slotOf(tab, 12)->showsMarker());
    EXPECT_EQ(slotOf(tab, 1)->jlindex(), army[0]);
}

TEST_F(Formation, TheViewIsLockedAndDrawsImpossiblePositionsAsNotSet) {
    const QString view = "buduiPlane";
    auto army = sampleGenerals(0);
    open(tab);
    // Filling the view does not open it; showFor below does.
    HX::hub()->buduiPlane->init(army);
    EXPECT_EQ(HX::currentPanelName(), tab);

    army[1] = 0;
    // 0x2F sets the first role to 15, beyond the twelve slots, and the second to the empty slot 2.
    // The other word gives the first row's leader a 4 and the last row's second officer a 15, both
    // beyond three columns, while the 1 for the first row's second officer is valid.
    army.insert(army.end(), {0x2F, static_cast<int>(0xF0000014)});
    HX::hub()->buduiPlane->showFor(*formationOf(tab), army);
    tap(slotOf(view, 1)->btn);
    EXPECT_EQ(formationOf(view)->armyList(), army);
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_EQ(textAt(view, "texts/qing_1"), "???|骑 技伤害+???");
    EXPECT_EQ(textAt(view, "texts/g_2"), "???|弓 技命中+???");
    EXPECT_TRUE(textAt(view, "texts/qing_2").startsWith(nameOf(army[0])));
    tap("返回");
    EXPECT_EQ(HX::currentPanelName(), tab);
}

} // namespace
} // namespace test
