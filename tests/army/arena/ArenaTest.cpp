/*
 * Plays the weekly arena through its screens: the tests set the clock, push changes to the player,
 * tap what is shown, and compare the texts and the requests that went out. requests() hands over
 * what was sent since its last call, so some tests call it just to drop the traffic of their
 * setup. The week runs from signing up, through attacks on the listed targets, to a ranking, and
 * each test enters it by setting the time or the player's fields.
 */
#include "army/arena/ArmyGroupManage.h"
#include "army/arena/JingjiItem.h"
#include "army/arena/JingjiTargetsPlane.h"
#include "army/arena/Jingji_army_select.h"
#include "army/troops/BuduiItem.h"
#include "base/Patch.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/Util.h"
#include "shell/startup/PlatformSet.h"
#include "support/LogGuard.h"
#include "support/screens/Armies.h"
#include "support/screens/ScreenTest.h"
#include "ui/Theme.h"

#include <QScopeGuard>

namespace test {
namespace {

using HX::ArmyGroupManage;

constexpr int hour = 3600;
// Sessions start at a Monday noon of the server's clock, so twelve hours earlier is the midnight
// that the other days count from.
constexpr qint64 monday = Session::startTime - 12 * hour;
constexpr qint64 thursday = monday + 3 * 24 * hour;
constexpr qint64 friday = monday + 4 * 24 * hour;
constexpr qint64 nextMonday = monday + 7 * 24 * hour;

class Arena : public ScreenTest {
protected:
    void setTime(qint64 time) {
        clock.setUnixTime(static_cast<double>(time));
        frames();
    }
    static base::Ref<ArmyGroupManage> group() { return HX::hub()->ArmyGroupManage; }
    static base::Ref<HX::JingjiItem> row(const QString& panel, int index) {
        return cell<HX::JingjiItem>(in<engine::ScrollList>(panel), index);
    }
};

// Signing up is open from Thursday 8:00 to Friday 8:00, attacking from then to the end of Sunday.
// The edges are tried one second before and on the second itself, which shows that a window
// includes its start and excludes its end.
TEST_F(Arena, TheWindowsFollowTheServersClockInAnyDeviceZone) {
    // qgetenv gives a null array for an unset variable, so an unset zone is unset again rather
    // than left as an empty one.
    const auto restoreZone =
        qScopeGuard([zone = qgetenv("TZ")] { zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone); });
    const auto expectWindows = [&](qint64 time, bool isSignUp, bool isAttack) {
        SCOPED_TRACE(time);
        setTime(time);
        EXPECT_EQ(group()->jingji_btn->isActive(), isSignUp);
        EXPECT_EQ(HX::hub()->jinji_btn->isActive(), isSignUp);
        EXPECT_EQ(ArmyGroupManage::isarmy_attack(), isAttack);
        EXPECT_FALSE(group()->army_attack_btn->isActive());
    };
    // POSIX zones count westward: PST8 is eight hours behind UTC and NZST-12 twelve ahead. Use of
    // the device's local time would move the edges.
    for (const char* zone : {"PST8", "NZST-12"}) {
        qputenv("TZ", zone);
        expectWindows(thursday + 8 * hour - 1, false, false);
        expectWindows(thursday + 8 * hour, true, false);
        expectWindows(friday + 8 * hour - 1, true, false);
        expectWindows(friday + 8 * hour, false, true);
        expectWindows(nextMonday - 1, false, true);
        expectWindows(nextMonday, false, false);
    }
    // With the device's own address as the test address, signing up turns into attacking on Monday
    // at 13:00.
    RW::PlatformSet::platformSet->TEST_IP = RW::PlatformSet::ip();
    expectWindows(monday + 13 * hour - 1, true, false);
    expectWindows(monday + 13 * hour, false, true);
}

// The third group is filled twice. First 0x10 leaves its lowest hex digit at zero, which brings a
// warning before the usual question; then 0x12 leaves no gap there, and a single confirmation
// sends all three groups.
TEST_F(Arena, SigningUpSendsAllThreeGroupsAndLocksThem) {
    const auto first = fillFormation("ArmyGroup_1", 0, 0x53, 0x21321321);
    const auto second = fillFormation("ArmyGroup_2", 1, 0x1C, 0x33333333);
    fillFormation("ArmyGroup_3", 2, 0x10, 0x11111111);
    setTime(thursday + 9 * hour);
    tap(HX::hub()->jinji_btn);
    requests();

    tap("竞技报名");
    EXPECT_TRUE(shows("没有完全任命统领或参军，确定竞技报名?"));
    tap("确定");
    EXPECT_TRUE(shows("参加竞技场的\n军团1，2，3已布置完毕？\n（报名后无法调整阵型）"));
    tap("取消");
    EXPECT_THAT(requests(), IsEmpty());

    const auto third = fillFormation("ArmyGroup_3", 2, 0x12, 0x11111111);
    // Only the ten roles are checked, whatever else is kept after them.
    formationOf("ArmyGroup_3")->setPoss({2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
    requests();
    tap("竞技报名");
    tap("确定");
    EXPECT_EQ(requests().at(0), "setJingji(" + printed(first) + ", " + printed(second) + ", " + printed(third) + ")");
    EXPECT_FALSE(group()->jingji_btn->isInteractable());
    // Tapping an occupied slot would otherwise take the general out, but after signing up the
    // groups must stay as they were sent.
    tap("军团三");
    tap(slotOf("ArmyGroup_3", 1)->btn);
    EXPECT_THAT(group()->allArmyGroups(), ElementsAre(first, second, third));

    setTime(thursday + 10 * hour);
    EXPECT_FALSE(HX::hub()->jinji_btn->isActive());
    setTime(friday + 8 * hour);
    tap("进攻");
    EXPECT_EQ(HX::currentPanelName(), "jingjiTargetsPlane");
}

TEST_F(Arena, ASnapshotReplacesTheFormationOnlyWhileSignedUp) {
    const auto own = fillFormation("ArmyGroup_2", 0);
    auto signedUp = sampleGenerals(1);
    // The first general stands in both lists, so his slot can show level 7 from the snapshot while
    // the list of generals stays the player's own.
    signedUp[0] = own[0];
    edit([&](standin::Player& player) {
        for (const int general : signedUp)
            player.armygroup_2_bings_one.push_back({.index = general, .level = 7, .maxStar = 6});
        player.armygroup_2_bings_two = {0, 0x321};
    });
    EXPECT_EQ(formationOf("ArmyGroup_2")->armyList(), own);
    EXPECT_EQ(slotOf("ArmyGroup_2", 1)->buduiItem->level_txt->text(), "7");

    edit([](standin::Player& player) { player.isjingji = 1; });
    enterMainScene();
    signedUp.insert(signedUp.end(), {0, 0x321});
    EXPECT_THAT(group()->allArmyGroups(), ElementsAre(std::vector<int>(14), signedUp, std::vector<int>(14)));
    EXPECT_TRUE(formationOf("ArmyGroup_2")->iscanntChange);

    // A later snapshot is logged, then draws the staff, then stores the positions, then draws the officers.
    QStringList steps;
    // Replaces both drawing methods and notes, at each call, the button, whether the log line is
    // out already, and the positions held at that moment.
    const auto record = [&](const QVariantList& args) {
        const bool isLogged = std::ranges::any_of(loggedLines(), [](const QString& line) {
            return line.contains("onUpgdate_ints:armygroup_2_bings:33:291:1,2,3,2,1,0,0,0,0,0");
        });
        steps << base::format("{0} {1} {2}", args.at(1).toString(), isLogged,
                              RW::Util::ListToString(formationOf("ArmyGroup_2")->poss()));
        return QVariant();
    };
    base::patch::install("HX::Chunzhen::_setPos_1_2", record);
    base::patch::install("HX::Chunzhen::_setPos_3_10", record);
    edit([](standin::Player& player) {
        // The positions are packed four bits each, lowest first: 0x21, logged as 33, holds 1 and
        // 2, and 0x123, logged as 291, holds 3, 2 and 1. The old 0 and 0x321 gave 0,0,1,2,3.
        player.armygroup_2_bings_two = {0x21, 0x123};
        player.push(player.armygroup_2_bings_one);
    });
    base::patch::removeAll();
    // The first two calls still see the old positions and the third the new ones, which pins the
    // storing between them.
    EXPECT_EQ(steps.mid(0, 3), QStringList({"Button_1 True 0,0,1,2,3,0,0,0,0,0", "Button_2 True 0,0,1,2,3,0,0,0,0,0",
                                            "qing_1 True 1,2,3,2,1,0,0,0,0,0"}));
    EXPECT_EQ(steps.size(), 10);

    edit([](standin::Player& player) {
        player.isjingji = 0;
        player.push(player.armygroup_2_bings_one);
    });
    open("ArmyGroup_2");
    tap(slotOf("ArmyGroup_2", 1)->btn);
    EXPECT_EQ(slotOf("ArmyGroup_2", 1)->jlindex(), 0);
}

TEST_F(Arena, ASnapshotNamedWithoutItsGroupsNumberIsIgnored) {
    const auto own = fillFormation("ArmyGroup_1", 0);
    edit([](standin::Player& player) { player.isjingji = 1; });
    std::vector<Veltor::jingjibd> others;
    for (const int general : sampleGenerals(1))
        others.push_back({.index = general});
    // Called directly on the first group: no number, an empty one, one too large for an int and
    // the number of another group must all leave it alone.
    const auto first = group()->armyGroupManage_1;
    for (const char* name : {"armygroup_", "armygroup__bings", "armygroup_99999999999", "armygroup_2_bings"})
        first->onUpgdate_jingjibd(name, others, {});
    EXPECT_EQ(formationOf("ArmyGroup_1")->armyList(), own);
    first->onUpgdate_jingjibd("armygroup_1_bings", others, {});
    EXPECT_NE(formationOf("ArmyGroup_1")->armyList(), own);
}

TEST_F(Arena, TargetsAreListedByScoreAndShowTheResultOfTheirAttack) {
    const QString panel = "jingjiTargetsPlane";
    edit([](standin::Player& player) { player.jingjiTargets.clear(); });
    open(panel);
    EXPECT_TRUE(shows("校场:无"));
    const auto list = in<engine::ScrollList>(panel);
    const QStringList shownAtStart = textsOf(*list);

    // A new list of targets is neither heard nor read at a switch; the next result of an attack brings it.
    edit([](standin::Player& player) {
        // The player's own entry, 1001, is not listed as a target but supplies his arena and his
        // score of 25.
        player.jingjiTargets = {{7, "乙", 2, 20}, {1001, "我", 2, 25}, {5, "甲", 2, 30}, {8, "丙", 2, 10}};
    });
    open(panel);
    EXPECT_EQ(textsOf(*list), shownAtStart);
    EXPECT_TRUE(shows("校场:2"));
    // Read as pairs of target and result. The last 5 has no result beside it, so 甲 can still be
    // challenged.
    edit([](standin::Player& player) { player.onUpgdate_ints("jingjiTargeted", {7, 4, 7, 7, 8, 8, 5}); });
    EXPECT_THAT(textsOf(row(panel, 0)->object()), ElementsAre("甲", "得分:30", "挑战"));
    EXPECT_THAT(textsOf(row(panel, 1)->object()), ElementsAre("乙", "得分:20", "战败(三盘一胜)"));
    EXPECT_THAT(textsOf(row(panel, 2)->object()), ElementsAre("丙", "得分:10", "战败(三盘零胜)"));
    EXPECT_EQ(row(panel, 1)->desc_txt->color(), ui::Theme::gradeRed);

    server.setScript({.answersRequests = false});
    tap("挑战", engine::findObject(panel));
    EXPECT_THAT(requests(), ElementsAre("attackArmyOf(5)"));
    EXPECT_FALSE(engine::findObject(panel)->isVisible());
    open(panel);
    edit([](standin::Player& player) { player.onUpgdate_ints("jingjiTargeted", {5, 5}); });
    EXPECT_EQ(row(panel, 0)->desc_txt->text(), "战胜(三盘二胜)");
    EXPECT_EQ(row(panel, 0)->desc_txt->color(), ui::Theme::gradeGreen);
    EXPECT_TRUE(shows("校场:2") && shows("当前得分：25"));

    edit([](standin::Player& player) { player.isautoJingji = 1; });
    tap("自动挑战");
    EXPECT_THAT(requests(), ElementsAre("setAutoJingji(1)", "setAutoJingji(0)"));
}

// The rows go by score: the player comes first in the pushed list but second on the screen, behind
// 30 points.
TEST_F(Arena, TheLastSeasonsRankingIncludesThePlayer) {
    edit([](standin::Player& player) { player.jingjiRankings = {{1001, "我", 4, 25}, {5, "甲", 4, 30}}; });
    open("ArmyGroup_1");
    tap("上期");
    EXPECT_TRUE(shows("上期校场：4") && shows("上期得分：25"));
    EXPECT_THAT(textsOf(row("jingjiRankingPlane", 1)->object()), ElementsAre("2", "我", "得分:25"));
}

TEST_F(Arena, TheChooserServesItsLastCallerOnly) {
    const auto chooser = HX::hub()->jingji_army_select;
    fillFormation("ArmyGroup_2", 0, 0, 0x11);
    open("ArmyGroup_1");
    // The chooser reads each group's own army list.
    base::patch::install("HX::ArmyGroupManage::allArmyGroups", [](const QVariantList&) { return QVariantList(); });
    chooser->init(77);
    base::patch::removeAll();
    EXPECT_TRUE(shows("军团一：战力0"));
    EXPECT_TRUE(shows(base::format("军团二：战力{0}", HX::account()->zhandouliOf(sampleGenerals(0)))));
    tap(chooser->back_btn);

    std::vector<int> choices;
    chooser->init_foryunshu([&](int army) { choices.push_back(army); });
    tap(chooser->army_3_btn);
    EXPECT_EQ(HX::currentPanelName(), "battle");
    EXPECT_FALSE(chooser->object().isActive());
    // Opening for a target must drop the callback: army 2 goes into an attack on 78, and choices
    // keeps only the 3.
    chooser->init(78);
    tap(chooser->army_2_btn);
    EXPECT_THAT(choices, ElementsAre(3));
    EXPECT_THAT(requests(), ElementsAre("attackArmyOf(78)"));
}

} // namespace
} // namespace test
