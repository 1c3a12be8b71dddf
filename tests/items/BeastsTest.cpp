/*
 * Takes beasts through the screens where they are worn, locked, fused, reborn and hatched. The
 * tests set the player's data with edit(), work the panels with taps, and compare the requests
 * sent with texts spelled out below. SetUp() gives four beasts in a fixed order, and the cell
 * numbers passed to pick() and fill() rest on it. requests() yields only what was sent since it
 * was last read, so a check covers the steps after the previous one. Where something must happen
 * before the next frame, a test calls click() on the widget instead of tap().
 */
#include "items/bag/BagManage.h"
#include "items/beasts/DetailMythzbitemManage.h"
#include "items/beasts/Mythzb.h"
#include "items/beasts/MythzbItem.h"
#include "items/beasts/Player_ronghecontent.h"
#include "items/beasts/Player_zbcontent.h"
#include "items/beasts/Player_zhongshengcontent.h"
#include "items/beasts/Playerplane.h"
#include "items/beasts/RongheItem.h"
#include "items/detail/DetailBagitemManage.h"
#include "items/icons/BagItem.h"
#include "items/incubation/FuhuaItem.h"
#include "items/incubation/Player_fuhuacontent.h"
#include "shell/main/MainUIData.h"
#include "support/screens/ScreenTest.h"
#include "tables/Skills.h"

#include <QQmlComponent>

namespace test {
namespace {

using Veltor::mythzb;

const mythzb dragon{1, 0, {162, 25}, {163, 30}, {164, 5}, {165, 5}, {166, 5}};
const mythzb otherDragon{1, 0, {162, 40}, {170, 10}};
const mythzb tiger{2, 0, {171, 10}};
const mythzb lockedTiger{2, 1, {172, 10}};

// Requests spell out all five properties, so those that otherDragon and tiger lack appear as {0,
// 0}. These texts must change together with the constants above.
const std::string dragonText = "{1, 0, {162, 25}, {163, 30}, {164, 5}, {165, 5}, {166, 5}}";
const std::string otherDragonText = "{1, 0, {162, 40}, {170, 10}, {0, 0}, {0, 0}, {0, 0}}";
const std::string tigerText = "{2, 0, {171, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}";

class Beasts : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        edit([](standin::Player& player) {
            player.qinglong = player.baihu = {};
            // The warehouse shows its seven stacks first and the beasts after them, which makes
            // the tiger cell 9 there. A picker that offers only beasts starts with the dragon at
            // cell 0.
            player.zbitems.resize(7);
            player.mythzbs = {dragon, otherDragon, tiger, lockedTiger};
        });
    }

    void openTab(const QString& tab) {
        tapMenu("主公");
        tap(tab, panel());
    }
    static base::Ref<engine::SceneObject> panel() { return &engine::find<HX::Playerplane>()->object(); }
    static base::Ref<HX::BagManage> picker() { return HX::BagManage::of(HX::BagManage::pickerPanel); }
    void pick(int cellIndex) { tap(cell<HX::MythzbItem>(picker()->scrollPlane, cellIndex)->logo_img); }
    void fill(const base::Ref<HX::Mythzb>& slot, int cellIndex) {
        tap(slot->logo_btn);
        pick(cellIndex);
    }
};

TEST_F(Beasts, AreWornOneOfAKindInTheSlotsThatTheLevelHasOpened) {
    edit([](standin::Player& player) {
        player.level = 49;
        player.qinglong = dragon;
    });
    openTab("佩戴");
    const auto tab = engine::find<HX::Player_zbcontent>();
    // Values are kept in tenths, so 25 reads +2.5 and 30 reads +3. At level 49 the second property
    // is lit in white, the third is still grey, and the last slot stays shut for one more level.
    EXPECT_EQ(tab->qinglong->pro_txt_1->text(), Excel::Skills::row(162).name() + "+2.5");
    EXPECT_EQ(tab->qinglong->pro_txt_2->text(), Excel::Skills::row(163).name() + "+3");
    EXPECT_EQ(tab->qinglong->pro_txt_2->color().name(), "#ffffff");
    EXPECT_EQ(tab->qinglong->pro_txt_3->color().name(), "#808080");
    EXPECT_THAT(textsOf(tab->xuanwu->object()), ElementsAre("50级解锁"));

    tap(tab->baihu->logo_btn);
    // This slot takes type 2 only, and for wearing a locked beast is offered like any other.
    EXPECT_THAT(picker()->mythzbs(), ElementsAre(tiger, lockedTiger));
    pick(0);
    const auto detail = HX::DetailMythzbitemManage::shared();
    // The one property of the tiger fills the first line, its 10 tenths as +1; the four empty ones
    // leave a bare line break each.
    EXPECT_EQ(detail->desc_txt->text(), "主公30级激活:" + Excel::Skills::row(171).name() + "+1\n\n\n\n");
    tap(detail->zb_btn);
    EXPECT_EQ(HX::currentPanelName(), "battle");
    // The slot is filled by now, so this tap takes the beast off and causes the second request.
    tap(tab->baihu->logo_btn);
    EXPECT_THAT(requests(), ElementsAre("mythzb_setUpZB(" + tigerText + ")", "mythzb_setDownZB(" + tigerText + ")"));
}

TEST_F(Beasts, APickerCellAnswersOnlyForTheOpeningThatDrewIt) {
    constexpr int mount = 195;
    edit([](standin::Player& player) {
        player.level = 49;
        player.zbitems = {{.index = mount, .num = 1}};
    });
    const auto firstCell = [] { return picker()->scrollPlane->cellAt(0)->inChildren<HX::BagItem>(); };
    std::vector<int> picked;
    const auto openForGear = [&] {
        // Refusing each pick keeps the callback in place, so a stray call for a beast would show
        // up in `picked`.
        const auto record = [&](HX::BagItem* cell, engine::Component*) {
            picked.push_back(cell->data.index);
            return false;
        };
        // The empty filter lets each stack through and the last argument turns down each beast, so
        // cell 0 is the mount.
        picker()->selectJLof(
            {}, record, panel()->get<HX::Playerplane>().get(), [] {}, [](const mythzb&) { return false; });
    };
    openForGear();
    frames();
    open("battle");

    // The slot opens the picker, and a tap before the next frame reaches its first cell.
    openTab("佩戴");
    engine::find<HX::Player_zbcontent>()->qinglong->logo_btn->click();
    firstCell()->logo_img->click();
    EXPECT_EQ(HX::DetailMythzbitemManage::shared()->data, dragon);
    tap("关闭");

    // The other way round: the cell showed a beast for the slot, and now shows the stack.
    openTab("佩戴");
    tap(engine::find<HX::Player_zbcontent>()->qinglong->logo_btn);
    // The rest proves something only if this cell has held a beast, which the next opening must
    // replace with the stack.
    ASSERT_EQ(firstCell()->object().get<HX::MythzbItem>()->data, dragon);
    tap("返回");
    openForGear();
    firstCell()->logo_img->click();
    EXPECT_THAT(picked, ElementsAre(mount));
    EXPECT_FALSE(HX::DetailMythzbitemManage::shared()->object().isActive());
}

TEST_F(Beasts, AfterALockToggleEveryNewListReopensTheDetail) {
    open("BagPlane_zb");
    tap(cell<HX::MythzbItem>(HX::BagManage::of("BagPlane_zb")->scrollPlane, 9)->logo_img);
    const auto detail = HX::DetailMythzbitemManage::shared();
    tap(detail->displaylogo->logo_img);
    EXPECT_THAT(requests(), ElementsAre("mythzb_lock(" + tigerText + ", 1)"));
    EXPECT_TRUE(detail->displaylogo->lock_logo->isVisible());

    tap("关闭");
    // Removing the locked tiger, last in the list, serves to push a new list. The tiger locked
    // above is still owned, so its detail comes back.
    edit([](standin::Player& player) { player.mythzbs.pop_back(); });
    EXPECT_TRUE(detail->object().isActive());
    EXPECT_EQ(detail->data.type, tiger.type);
    EXPECT_EQ(detail->data.mode, 1);

    tap("关闭");
    edit([](standin::Player& player) { player.mythzbs = {dragon}; });
    EXPECT_FALSE(detail->object().isActive()) << "the beast is no longer owned";

    HX::hub()->detailBagitemManage->show({.index = ItemId::BeastEgg, .num = 1});
    tap(detail->displaylogo->logo_img);
    EXPECT_THAT(requests(), IsEmpty()) << "an item's icon keeps no lock toggle of the beast shown before";
}

TEST_F(Beasts, AFusionKeepsTheChosenPropertiesInOrder) {
    openTab("融合");
    const auto tab = engine::find<HX::Player_ronghecontent>();
    fill(tab->mythzb_1, 3);
    // Cell 3 is the locked tiger. The player panel is away while the picker is open, so an
    // inactive panel shows that the pick was turned down.
    EXPECT_FALSE(panel()->isActive()) << "a locked beast is refused";
    pick(0);
    // One slot is still empty, so the choice of properties must not open yet.
    tap("下一步");
    EXPECT_FALSE(tab->detailRonghe_go->isActive());
    tap(tab->mythzb_2->logo_btn);
    // The second slot offers only the type of the first, without the dragon already placed there.
    EXPECT_THAT(picker()->mythzbs(), ElementsAre(otherDragon));
    pick(0);
    tap("下一步");

    const auto choose = [&](std::initializer_list<int> rows) {
        for (const int row : rows)
            tap(tab->rongheItems.at(row)->button);
    };
    // Rows 0 to 4 hold the dragon's properties, 5 and 6 those of the other dragon. Row 9 is empty
    // and selects nothing, which leaves one choice, too few for a preview.
    choose({0, 9});
    tap("预览");
    // Row 5 has property 162 like row 0 and is refused. Rows 1, 2, 3 and 6 bring the choice to
    // five, so row 4 is one too many.
    choose({5, 1, 2, 3, 6, 4});
    EXPECT_THAT(toasts(), ElementsAre("最小要选择2条属性", "不能重复选择同类型属性", "最多能选择5条属性"));
    // A second tap deselects, so 1, 2, 3 and 0 drop out and row 6 moves up to first place. Row 5
    // is now allowed and becomes the second, the order in which the request lists them.
    choose({1, 2, 3, 0, 5});
    EXPECT_EQ(tab->rongheItems.at(6)->num_txt->text(), "1");
    tap("预览");
    EXPECT_TRUE(shows("2000元宝"));
    // A tap on the preview's icon must send nothing: the fusion is the only request found below.
    clickAt(tab->detailBagitem_go->inChildren<HX::MythzbItem>()->logo_img->mapToScene({20, 20}).toPoint());
    // What the slots hold at the tap goes out, though a script changed one after the preview.
    tab->mythzb_2->initForRonghe(tiger, tab->mythzb_1.get());
    tap("确认融合");
    // The beasts are read from the slots at the confirmation, the properties from the earlier
    // choice: {162, 40} comes from the other dragon, which no longer is in a slot.
    EXPECT_THAT(requests(),
                ElementsAre("mythzb_ronghe(" + dragonText + ", " + tigerText + ", [{170, 10}, {162, 40}])"));
}

TEST_F(Beasts, AFusionTabKeepsTheRowsItsSceneNames) {
    const auto rowsOf = [](const QString& rows) {
        // The scene has two rows under `choice` and one outside it. Only rows listed in
        // `rongheItems` may count, so the results are 1 and 0 and never 2.
        QQmlComponent source(&engine::stage().qmlEngine());
        source.setData(QString(R"(import Corvenna
SceneObject {
    BeastSlot { id: first }
    BeastSlot { id: second }
    SceneObject { id: choice; FusionRow {} FusionRow {} }
    SceneObject { id: preview }
    Label { id: price }
    FusionRow { id: kept }
    Player_ronghecontent {
        mythzb_1: first.slot
        mythzb_2: second.slot
        detailRonghe_go: choice
        detailRonghe_go_init_cost_txt: price
        detailBagitem_go: preview
        detailBagitem_go_init_cost_txt: price
        %1
    }
})")
                           .arg(rows)
                           .toUtf8(),
                       QUrl("qrc:/Sample.qml"));
        const engine::SceneObject& sample = engine::instantiate(source, *engine::stage().scene());
        return sample.get<HX::Player_ronghecontent>()->rongheItems.size();
    };
    EXPECT_EQ(rowsOf("rongheItems: [kept.row]"), 1);
    EXPECT_EQ(rowsOf(""), 0) << "the rows of the view are not looked for";
}

TEST_F(Beasts, ARebirthTakesThreeDifferentOnes) {
    openTab("重生");
    const auto tab = engine::find<HX::Player_zhongshengcontent>();
    fill(tab->mythzb_1, 2);
    tap(tab->mythzb_1->logo_btn);
    // A tap on a filled slot empties it, so the loop below starts with three empty slots.
    EXPECT_FALSE(tab->mythzb_1->isFilled());
    // A picker leaves out what the other slots hold, so cell 0 is the dragon for the first slot
    // and the other dragon for the second.
    for (const auto& slot : {tab->mythzb_1, tab->mythzb_2, tab->mythzb_3})
        fill(slot, 0);
    tap("开始重生");
    // What the slots hold at OK goes out, though a script changed one while the box was open.
    tab->mythzb_3->initForZhongsheng(dragon, tab->mythzb_2.get(), tab->mythzb_1.get());
    tap("确定");
    EXPECT_THAT(requests(),
                ElementsAre("mythzb_zhongsheng(" + dragonText + ", " + otherDragonText + ", " + dragonText + ")"));
}

TEST_F(Beasts, APanelAskedForATabItLacksIsShownWithItsTabsBoundAllTheSame) {
    const auto plane = engine::find<HX::Playerplane>();
    // The test needs a panel that has not been set up by an earlier opening.
    ASSERT_FALSE(plane->isinited);
    EXPECT_ANY_THROW(plane->init(5));
    EXPECT_TRUE(plane->object().isActive());
    tap(plane->fuhua_btn);
    EXPECT_TRUE(plane->player_Fuhuacontent->object().isActive());
}

TEST_F(Beasts, AnEggHatchesInASlotThatWasBought) {
    // Ticks of the server would count down the hatching times that this test sets.
    server.setScript({.runsTicks = false});
    openTab("孵化");
    const auto slot = in<HX::FuhuaItem>("fuhuaItem_3");
    edit([](standin::Player& player) { player.fuhuaTimes_3 = 1; });
    tap(slot->lock_img);
    EXPECT_EQ(texts().count("解锁5000元宝"), 2) << "the price survives a push of the time";
    tap("确定");
    tap(slot->bg_img);

    edit([](standin::Player& player) {
        // 18,000 seconds are five hours and cost 200, one more than the player has. A second less
        // comes within the 199, so the next attempt goes out.
        player.fuhuaTimes_3 = 18'000;
        player.huangjin = 199;
    });
    EXPECT_EQ(slot->content_txt->text(), "孵化：05:00:00");
    tap(slot->complete_btn);
    tap("确定");
    EXPECT_THAT(toasts(), ElementsAre("需要200元宝"));
    edit([](standin::Player& player) { --player.fuhuaTimes_3; });
    tap(slot->complete_btn);
    tap("确定");
    tap(slot->takbe_btn);

    edit([](standin::Player& player) { player.bagitems.clear(); });
    // The egg was taken and the slot is free again, but with no egg in the bag the tap only brings
    // a toast and adds no request.
    tap(slot->bg_img);
    EXPECT_THAT(toasts(), Contains("需要神兽蛋 X 1"));
    EXPECT_THAT(requests(), ElementsAre("fuhua_unlock(3)", "fuhua_make(3)", "fuhua_complete(3)", "fuhua_take(3)"));
}

TEST_F(Beasts, AnEggSlotReadsTheSlotThatItsNameContains) {
    edit([](standin::Player& player) {
        std::tie(player.fuhuaState_1, player.fuhuaState_2, player.fuhuaState_3) = std::tuple(1, 2, 3);
        std::tie(player.fuhuaTimes_1, player.fuhuaTimes_2, player.fuhuaTimes_3) = std::tuple(10, 20, 30);
    });
    openTab("孵化");
    const auto slot = in<HX::FuhuaItem>("fuhuaItem_3");
    // The digits are looked for in order, with 3 as the fallback: nest_21 contains a 1 and reads
    // slot 1, nest_32 has no 1 but a 2, and fuhuaItem_4 has neither.
    const std::vector<std::pair<QString, int>> cases{{"fuhuaItem_4", 3}, {"nest_21", 1}, {"nest_32", 2}};
    for (const auto& [name, slotRead] : cases) {
        slot->object().setName(name);
        EXPECT_EQ(slot->state(), slotRead) << name.toStdString();
        EXPECT_EQ(slot->time(), slotRead * 10) << name.toStdString();
    }
}

TEST_F(Beasts, EggSlotsShowWhatWasPushedWhileTheirTabWasAway) {
    server.setScript({.runsTicks = false});
    edit([](standin::Player& player) { player.huangjin = 0; });
    openTab("孵化");
    tap("佩戴", panel());
    edit([](standin::Player& player) {
        // State 1 with time left is an egg hatching; state 0 is a slot that has been bought and
        // holds none.
        player.fuhuaState_2 = 1;
        player.fuhuaTimes_2 = 60;
        player.fuhuaState_3 = 0;
    });
    // No frame passes between this click and the ones on the slots, so showing the tab has to
    // refresh them at once.
    engine::find<HX::Playerplane>()->fuhua_btn->click();
    const auto second = in<HX::FuhuaItem>("fuhuaItem_2");
    const auto third = in<HX::FuhuaItem>("fuhuaItem_3");
    // A tap on a slot that is hatching must send nothing, as only the third slot's request is
    // expected.
    second->bg_img->click();
    EXPECT_TRUE(second->complete_btn->isActive());
    EXPECT_EQ(second->content_txt->text(), "孵化：00:01:00");
    EXPECT_FALSE(third->lock_img->isActive());
    EXPECT_EQ(third->content_txt->text(), "") << "the price gives way to the time, of which there is none";
    third->bg_img->click();
    EXPECT_THAT(requests(), ElementsAre("fuhua_make(3)"));
}

} // namespace
} // namespace test
