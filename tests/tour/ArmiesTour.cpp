/*
 * Walks through the formation, arena and expedition panels and pictures them at chosen moments.
 * The helpers fill slots and appoint roles on whichever panel is current, so a test must open the
 * panel and its tab before calling them. Time passes only in part by waiting: the tests set the
 * clock forward to reach later stages of the arena and the expedition.
 */
#include "army/generals/GeneralPicker.h"
#include "army/generals/Ku_bings.h"
#include "support/screens/Armies.h"
#include "tour/Tour.h"

namespace test {
namespace {

constexpr int hour = 3600;
constexpr int day = 24 * hour;

const std::vector<int> allSlots{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Looked up afresh at each call, because the slots belong to the panel that is current at that
// moment.
base::Ref<HX::LocalChunzhenItem> slot(int number) {
    return slotOf(HX::currentPanelName(), number);
}

/// Gives each of those slots of the current formation the first general whom the picker offers.
void fill(Session& game, const std::vector<int>& numbers) {
    for (const int number : numbers) {
        // The slot opens the picker, and the tap on its first cell makes the choice. Each slot has
        // to be finished before the next one is tapped.
        game.tap(slot(number)->btn);
        game.tap(Session::cell<engine::Button>(HX::generalPicker()->scrollPlane, 0));
    }
}

void appoint(Session& game, const QString& role, int number) {
    // The role button is tapped again after the slot to end the appointing. The arena test taps 统领
    // without that last tap, to picture the appointing itself.
    game.tap(role);
    game.tap(slot(number)->overlay);
    game.tap(role);
}

} // namespace

TEST_F(Tour, Formations) {
    enterMainScene();
    tapMenu("出阵");
    // Slot 9 stays empty, so the picture shows a gap as well.
    fill(*this, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12});
    picture("formation-1");
    tap("阵型二");
    fill(*this, {1, 3, 5, 9, 10});
    tap("站位");
    picture("formation-2-positions");
    tap("阵型三");
    picture("formation-3-empty");
}

TEST_F(Tour, Arena) {
    enterMainScene();
    tapMenu("竞技");
    fill(*this, allSlots);
    // Done after the slots are filled, since the generals to be made officers are read from slots
    // 3 and 4.
    edit([](standin::Player& player) {
        for (const int number : {3, 4})
            makeOfficer(player, slot(number)->jlindex());
    });
    appoint(*this, "军团长", 3);
    appoint(*this, "军师", 5);
    appoint(*this, "参军", 4);
    tap("统领");
    tap(slot(3)->overlay);
    picture("arena-group-1-appointing");

    tap("军团三");
    fill(*this, {1, 4, 8, 12});
    clock.setUnixTime(startTime + 3 * day);
    tap("军团二");
    fill(*this, {2, 7, 11});
    picture("arena-group-2");
    tap("竞技报名");
    tap("确定");
    picture("arena-sign-up");
    tap("确定");

    clock.setUnixTime(startTime + 4 * day);
    wait(3);
    tap("军团三");
    picture("arena-group-3");
    tap("进攻");
    // The search is kept to the targets' plane, so that a button with the same text elsewhere
    // isn't hit.
    for (int attack = 0; attack < 3; ++attack)
        tap("挑战", engine::findObject("jingjiTargetsPlane"));
    picture("arena-targets");
    tap("上期");
    picture("arena-ranking");
}

TEST_F(Tour, Expedition) {
    enterMainScene();
    tapMenu("远征");
    tap("行程");
    picture("expedition-none");
    tap("三队");
    picture("expedition-squad-3");
    tap("二队");
    fill(*this, {1, 10});
    picture("expedition-squad-2");
    tap("一队");
    fill(*this, {1, 2, 4, 7, 8, 12});
    appoint(*this, "军团长", 1);
    appoint(*this, "军师", 8);
    picture("expedition-squad-1");
    tap("探索");
    tap("增加");
    picture("expedition-maps");
    tap("确定");

    // 2.6 hours are 9360 seconds after the start. The wait then lets the panel catch up with the
    // new time.
    clock.setUnixTime(startTime + 2.6 * hour);
    wait(3);
    tap("查看部队");
    picture("expedition-army");
    tap("返回");
    picture("expedition-journey");
}

} // namespace test
