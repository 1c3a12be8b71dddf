#include "army/training/XunlianchangItem.h"
#include "army/training/XunlianchangManage.h"
#include "base/Patch.h"
#include "support/screens/StaffedQueueTest.h"

namespace test {
namespace {

using standin::Player;

class Training : public StaffedQueueTest {
protected:
    base::Ref<HX::XunlianchangManage> panel() { return engine::find<HX::XunlianchangManage>(); }
    // Rows and missions count from 0, labels and requests from 1, so slot(4) belongs to
    // xunlianchangMissions.at(3).
    base::Ref<HX::XunlianchangItem> slot(int number) {
        return cell<HX::XunlianchangItem>(panel()->jiansheplane, number - 1);
    }
};

TEST_F(Training, AGeneralTrainsIsFinishedEarlyAndIsTakenBack) {
    constexpr int master = 150;
    edit([](Player& player) {
        Veltor::bd& general = player.general(master);
        for (Veltor::st* skill : {&general.st3, &general.st4, &general.st5, &general.st6, &general.st7, &general.st8})
            skill->level = 999;
    });
    open("xunlianchangPlane");
    EXPECT_EQ(panel()->upgrades_txt->text(), "训练队伍2/5");
    tap(slot(4)->select_btn);
    EXPECT_FALSE(isOffered(master)) << "he has nothing left to learn";
    // This general is held back for another reason: he is already out on a bingbu mission.
    EXPECT_FALSE(isOffered(server.player().bingbuMissions.at(0).missioner));
    const int general = pickFirst();
    // Each reading of the requests covers only those sent since the last one, so later lists do
    // not repeat this pick.
    EXPECT_THAT(requests(), ElementsAre(request("select_xunlianchang", 4, general)));
    EXPECT_EQ(HX::currentPanelName(), "xunlianchangPlane");

    // 43,200 seconds are 12 hours, drawn as 12:00:00. The bar at 0.5 makes the whole run 86,400
    // seconds, one day.
    edit([](Player& player) { player.xunlianchangMissions.at(3).time = 43'200; });
    EXPECT_THAT(textsOf(slot(4)->object()),
                ElementsAre("训练队伍 4", "任务执行：" + nameOf(general), "12:00:00", "立即完成"));
    EXPECT_FLOAT_EQ(slot(4)->proess_img->fillAmount(), 0.5f);
    EXPECT_EQ(panel()->upgrades_txt->text(), "训练队伍3/5");

    tap(slot(4)->complete_btn);
    EXPECT_TRUE(shows("是否立即完成？消耗300白银"));
    tap("确定");
    EXPECT_TRUE(slot(4)->complete_btn->isActive());
    // The slot's number is read from the row at each press.
    server.setScript({.answersRequests = false});
    // While the server leaves requests unanswered, the row keeps its button and can be pressed
    // again. The digit after the underscore becomes the argument, so the fourth row sends 2 here.
    slot(4)->object().setName("训练队伍_2");
    tap(slot(4)->comfirm_btn);
    slot(4)->object().setName("训练队伍_4");
    server.setScript({});
    tap(slot(4)->comfirm_btn);
    EXPECT_THAT(requests(), ElementsAre("complete_xunlianchang(4)", "take_xunlianchang(2)", "take_xunlianchang(4)"));
    EXPECT_TRUE(slot(4)->select_btn->isActive());

    // A pick goes to the number that the row that opened the picker gives.
    base::patch::install("HX::XunlianchangItem::index", [](const QVariantList&) { return 5; });
    // The row is the fourth and the patch answers 5, so a 5 in the request can only come from
    // index.
    server.setScript({.answersRequests = false});
    tap(slot(4)->select_btn);
    const int second = pickFirst();
    base::patch::removeAll();
    EXPECT_THAT(requests(), ElementsAre(request("select_xunlianchang", 5, second)));
}

// The cost is 100,000 times the level plus one: lock 10 gives 1,100,000 and lock 0 gives 100,000.
// Locks -1 and 30 both give 2,400,000, so -1 sets no limit and the building's level, 23 by the
// same sum, decides.
TEST_F(Training, TheCostFollowsTheLowerOfBuildingAndLock) {
    const std::pair<int, QString> costs[] = {
        {-1, "需要：金钱2400000 <color=#fa455e>粮食2400000</color>"},
        {30, "需要：金钱2400000 <color=#fa455e>粮食2400000</color>"},
        {10, "需要：金钱1100000 粮食1100000"},
        {0, "需要：金钱100000 粮食100000"},
    };
    for (const auto& [lock, cost] : costs) {
        edit([lock = lock](Player& player) {
            player._xunlianchangLevel = lock;
            // Gold equals the highest cost and grain is one short of it, so only grain turns red:
            // an exact amount is enough.
            player.jinqian = 2'400'000;
            player.liangshi = 2'399'999;
        });
        open("xunlianchangPlane");
        EXPECT_EQ(slot(3)->desc2_txt->text(), cost);
    }

    // A list that shrinks under its rows draws what is left; the header goes by the mission, the row by the general.
    edit([](Player& player) {
        // Without these missions the building counts as level 0, which brings the cost down to
        // 100,000.
        player.jiansheMissions.clear();
        player._xunlianchangLevel = -1;
        // The mission has an ID but no general, so the header counts it as 1/5 while the row still
        // offers 指派.
        player.xunlianchangMissions = {{.missionID = 1}};
    });
    EXPECT_THAT(textsOf(*panel()->jiansheplane),
                ElementsAre("训练队伍 1", "需要：金钱100000 粮食100000", "00:00:00", "指派"));
    EXPECT_EQ(panel()->upgrades_txt->text(), "训练队伍1/5");

    // The header is the rows' to redraw: with none left, a switch to the panel leaves it as it was.
    edit([](Player& player) { player.xunlianchangMissions.clear(); });
    EXPECT_EQ(panel()->upgrades_txt->text(), "训练队伍0/5");
    edit([](Player& player) { player.junshi = 30; });
    open("xunlianchangPlane");
    EXPECT_EQ(panel()->upgrades_txt->text(), "训练队伍0/5");
}

} // namespace
} // namespace test
