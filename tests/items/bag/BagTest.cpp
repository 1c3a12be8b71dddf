/*
 * Covers the grid behind the bag, the warehouse and the picker: icons, cell contents, locked rows,
 * scroll position, lookups and pick callbacks. Tests push stacks into the player's data, open a
 * panel and address cells by number, counting from 1. Cells are used again for other stacks and
 * other openings, so several checks look for leftovers of what was shown before. The picker
 * differs in that its caller hands in a filter and callbacks, which openPicker() ties to the
 * fields of the fixture.
 */
#include "base/Patch.h"
#include "items/ItemsTest.h"
#include "items/beasts/DetailMythzbitemManage.h"
#include "items/beasts/MythzbItem.h"
#include "items/detail/DetailBagitemManage.h"
#include "items/icons/BagitemShow.h"
#include "items/icons/ItemFamily.h"
#include "items/icons/ItemIcons.h"
#include "shell/mail/MailManage.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/MSGManage.h"
#include "ui/Sprites.h"

namespace test {
namespace {

class Bag : public ItemsTest {
protected:
    // The lock picture also marks a stack that is itself locked, so a cell counts as not yet
    // bought only when it shows no icon beside the lock.
    static bool isLocked(int number) { return gridCell(number)->lock_img->isActive() && !hasIcon(number); }
    static bool hasIcon(int number) { return gridCell(number)->logo_img->isActive(); }

    /// Opens the picker on behalf of the mail box.
    void openPicker(BagManage::ItemFilter filter = {}) {
        // The result tells the picker whether the pick is accepted; with false it stays open and
        // goes on reporting picks.
        const auto onPick = [this](HX::BagItem* picked, engine::Component*) {
            picks.push_back(picked->data.index);
            return accepts;
        };
        BagManage::of(BagManage::pickerPanel)
            ->selectJLof(
                std::move(filter), onPick, engine::find<HX::MailManage>().get(), [this] { ++returns; },
                [](const Veltor::mythzb&) { return false; });
        frames();
    }

    std::vector<int> picks;
    bool accepts = false;
    int returns = 0;
};

TEST_F(Bag, EveryItemHasThePictureOfItsFamily) {
    for (const Excel::ItemRow& item : Excel::Items::rows()) {
        const engine::Sprite icon = HX::iconOf(item.number());
        // An affix appears as a word on the gear that carries it and has no picture of its own.
        if (ItemId::isAffix(item.number()))
            EXPECT_EQ(icon, "") << item.number();
        else
            EXPECT_FALSE(ui::drawSprite(icon, {8, 8}).isNull()) << item.number();
    }
    // The last two numbers, 494 and 0, lie outside the table and give an empty name rather than an
    // error.
    const std::map<int, QString> icons{
        {1, "tile:item/shard:1:三"},
        {124, "tile:item/shard:2:四"},
        {183, "tile:item/fan:4:火"},
        {198, "tile:item/mount:4:汗"},
        {252, "tile:item/token:5:"},
        {268, "tile:item/box-beast:5:兽"},
        {310, "tile:item/box-gold:3:福"},
        {314, "tile:item/card-mirror:4:镜"},
        {315, "tile:item/spear:5:九"},
        {379, "tile:item/map:3:藏"},
        {380, "tile:item/sword:5:北"},
        {396, "tile:item/sword:5:西"},
        {443, "tile:item/mount:5:雪"},
        {444, "tile:item/card-restock:2:货"},
        {445, "tile:item/supplies:2:军"},
        {493, "tile:item/mount:5:独"},
        {494, ""},
        {0, ""},
    };
    for (const auto& [item, icon] : icons)
        EXPECT_EQ(HX::iconOf(item), icon) << item;
}

TEST_F(Bag, ACellShowsItsStackAndNothingOfTheOneBefore) {
    // Both affixes stand before the item's name, the second one first: 270 gives 双龙 and 199 gives
    // 青龙. Their word pictures go the other way, 199 into chart_2_img and 270 into chart_3_img.
    Veltor::bagitem locked = stack(240, 2, 199, 270);
    locked.state = 1;
    openWarehouseWith({locked, stack(240, 1, 200), stack(999, 1)});
    EXPECT_THAT(textsOf(gridCell(1)->object()), ElementsAre("2", "双龙青龙弓"));
    EXPECT_EQ(gridCell(1)->chart_2_img->sprite(), "word:青");
    EXPECT_EQ(gridCell(1)->chart_3_img->sprite(), "word:双");
    EXPECT_TRUE(gridCell(1)->lock_img->isActive());
    // A count of 1 is not written, so the name is the only text. Item 999 is not in the table and
    // gets an empty picture.
    EXPECT_THAT(textsOf(gridCell(2)->object()), ElementsAre("双龙弓"));
    EXPECT_FALSE(gridCell(2)->chart_3_img->isActive() || gridCell(2)->lock_img->isActive());
    EXPECT_EQ(gridCell(3)->logo_img->sprite(), "");

    // The first cell has just shown a locked stack with two affixes, and each of its pictures has
    // to go.
    openWarehouseWith({});
    for (const auto& part : gridCell(1)->object().allInChildren<engine::Image>())
        EXPECT_FALSE(part->isVisible());
    EXPECT_THAT(textsOf(gridCell(1)->object()), IsEmpty());
}

TEST_F(Bag, OpeningABoxRedrawsTheBagWhereItWas) {
    Stacks stacks(60, stack(ItemId::TreasureMap, 1));
    // Cell 51 lies below the first screenful, so reaching it scrolls the grid. At an offset of 0
    // the later comparison would prove nothing.
    stacks.at(50) = stack(253, 25);
    openBagWith(stacks);
    tap(gridCell(51)->logo_img);
    const qreal offset = grid()->offset();
    ASSERT_GT(offset, 0);
    tap("使用");
    tap("增加");
    tap("确定");
    // The quantity starts at 0, so one tap on 增加 makes it 1. The 25 before it is the size of the
    // stack at the time of sending.
    EXPECT_THAT(requests(), ElementsAre("use_bag(0, 0, 253, 0, 0, 25, 1)"));
    EXPECT_EQ(grid()->offset(), offset);
    EXPECT_EQ(gridCell(51)->num_txt->text(), "24");

    edit([](standin::Player& player) {
        player.addItem(253, 1);
        player.addItem(134, 1);
    });
    frames();
    EXPECT_EQ(grid()->offset(), 0) << "the second of two pushes in one step finds the grid at the top";

    tap("装备");
    tap("道具");
    EXPECT_EQ(grid()->offset(), 0);
}

TEST_F(Bag, LockedCellsAreSoldByTheRow) {
    edit([](standin::Player& player) {
        player.numofbag = player.numofzb = 60;
        player.huangjin = 1000;
    });
    openBagWith(Stacks(62, stack(ItemId::TreasureMap, 1)));
    // 60 open cells and one row of 6 on offer make 66. Stacks 61 and 62 are owned but have no open
    // cell.
    EXPECT_EQ(grid()->totalCount(), 66);
    EXPECT_FALSE(isLocked(60));
    // A refresh must not put stack 61 into a cell that has not been bought.
    gridCell(61)->onBagitemsChanged();
    EXPECT_TRUE(isLocked(61));

    tap(gridCell(66)->lock_img);
    EXPECT_TRUE(shows("增加仓库格子，需要元宝1000"));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("bag_unlockposition()"));
    // The bought row opens and another is offered: 66 + 6 = 72. Stack 61 now has a cell to appear
    // in.
    EXPECT_EQ(grid()->totalCount(), 72);
    EXPECT_TRUE(hasIcon(61));
    gridCell(61)->lock_img->onClick.invoke();
    EXPECT_FALSE(shows("增加仓库格子")) << "a cell that has been bought is no longer on offer";

    // The first row used up the 1000 and the next costs 2000, so confirming brings a toast and no
    // request.
    tap(gridCell(67)->lock_img);
    EXPECT_TRUE(shows("需要元宝2000"));
    tap("确定");
    EXPECT_THAT(toasts(), Contains("元宝不足"));
    EXPECT_THAT(requests(), IsEmpty());

    // The warehouse prices its rows by its own size: its first one costs 1000 although the bag has
    // already grown.
    edit([](standin::Player& player) { player.huangjin = 1000; });
    openWarehouseWith({});
    tap(gridCell(61)->lock_img);
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("zb_unlockposition()"));
}

TEST_F(Bag, LookupsByTypeCountConsumables) {
    openBagWith({stack(133, 0), stack(133, 5), stack(131, 1), stack(133, 7)});
    const auto bag = engine::find<BagManage>();
    // The sum runs over all three stacks, 0 + 5 + 7, while the lookup below skips the empty one
    // and returns the stack of 5.
    EXPECT_EQ(bag->numOf(133), 12);
    EXPECT_EQ(bag->getBagitemOf(133)->num, 5);
    EXPECT_FALSE(bag->getBagitemOf(132));
    EXPECT_EQ(BagManage::of(BagManage::warehousePanel)->numOf(133), 0);
}

TEST_F(Bag, EveryPanelCarriesThePicturesThatItsSceneGives) {
    for (const QString name : {BagManage::bagPanel, BagManage::warehousePanel, BagManage::pickerPanel}) {
        SCOPED_TRACE(name.toStdString());
        const auto panel = BagManage::of(name);
        EXPECT_EQ(panel->logo_sprites.size(), 76);
        EXPECT_EQ(panel->logo2_sprites_bg.size(), 3);
        EXPECT_EQ(panel->chart_sprites.size(), 41);
        EXPECT_EQ(panel->logo_sprites_3.size(), 21);
        EXPECT_EQ(panel->logo_sprites_mythzb.size(), 5);
        EXPECT_EQ(panel->emptySprite, HX::ItemIcons::emptySlot());
    }
}

TEST_F(Bag, EveryPanelHasBothTabsAndOnlyThePickerABackButton) {
    for (const QString name : {BagManage::bagPanel, BagManage::warehousePanel, BagManage::pickerPanel}) {
        SCOPED_TRACE(name.toStdString());
        open(name);
        const auto panel = BagManage::of(name);
        EXPECT_EQ(panel->back_btn->isVisible(), name == BagManage::pickerPanel);
        EXPECT_TRUE(panel->bag_other_btn->isVisible() && panel->bag_zb_btn->isVisible());
    }
    tap(BagManage::of(BagManage::pickerPanel)->bag_zb_btn);
    EXPECT_EQ(HX::currentPanelName(), BagManage::warehousePanel);
}

TEST_F(Bag, ThePickerStaysOpenUntilAPickIsAccepted) {
    openWarehouseWith({stack(134, 1), stack(139, 1), stack(140, 1)});
    // The filter drops 134, so cells 1 and 2 show 139 and 140.
    openPicker([](const Veltor::bagitem& each) { return each.index > 134; });
    tap(gridCell(1)->logo_img);
    EXPECT_THAT(picks, ElementsAre(139));
    EXPECT_EQ(returns, 0);
    tap("返回");
    EXPECT_EQ(HX::currentPanelName(), "MailManage");
    EXPECT_EQ(returns, 1);

    open(BagManage::pickerPanel);
    // An accepted pick ends the callback: the second tap on the same cell records nothing. The
    // acceptance and 返回 together run the return callback only once more.
    accepts = true;
    tap(gridCell(2)->logo_img);
    tap(gridCell(2)->logo_img);
    tap("返回");
    EXPECT_THAT(picks, ElementsAre(139, 140));
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(HX::currentPanelName(), BagManage::pickerPanel);
}

TEST_F(Bag, ThePickerReachesAllThatIsOwned) {
    edit([](standin::Player& player) { player.numofbag = 60; });
    openPicker();
    // Below 30 entries the picker shows 30 cells, and at exactly 30 it shows 60. Above that it
    // fills up the row of six and adds one when the last is full: 31 gives 36, but 36 gives 42. A
    // push while it is open counts at least the 60 open cells of the bag and the row on offer.
    for (const auto& [entries, cells] : {std::pair{0, 30}, {29, 30}, {30, 60}, {31, 36}, {36, 42}, {80, 84}}) {
        edit([&](standin::Player& player) { player.zbitems.assign(entries, stack(134, 1)); });
        EXPECT_EQ(grid()->totalCount(), std::max(66, cells)) << "a push counts as the bag does: " << entries;
        open(BagManage::pickerPanel);
        EXPECT_EQ(grid()->totalCount(), cells) << entries;
        EXPECT_EQ(shows("没有符合条件的装备或神兽"), entries == 0) << entries;
    }
    frames();
    // Cell 80 holds the last stack; the one after it has nothing to show and appears locked.
    tap(gridCell(80)->logo_img);
    EXPECT_THAT(picks, ElementsAre(134));
    EXPECT_TRUE(isLocked(81));
}

TEST_F(Bag, AQuickTapReachesWhatTheWarehouseShowsForItsOwnOpening) {
    openWarehouseWith({stack(134, 1)});
    open(BagManage::bagPanel);
    edit([](standin::Player& player) {
        // Gear comes before beasts, so cell 0 must open the stack and cell 1 the beast, neither of
        // them the 134 shown at the last opening.
        player.zbitems = {stack(139, 1)};
        player.mythzbs = {{.type = 2}};
    });
    HX::openPanel(BagManage::warehousePanel);
    grid()->cellAt(0)->inChildren<HX::BagItem>()->logo_img->click();
    EXPECT_EQ(HX::hub()->detailBagitemManage->data.index, 139);
    grid()->cellAt(1)->inChildren<HX::MythzbItem>()->logo_img->click();
    EXPECT_EQ(HX::DetailMythzbitemManage::shared()->data.type, 2);
}

TEST_F(Bag, OnlyTheWarehouseAndThePickerHandTheirEmptyCellsToTheBeasts) {
    edit([](standin::Player& player) { player.bagitems = {stack(131, 2)}; });
    int handed = 0;
    // The patch counts calls in place of the method. It refers to the local `handed`, so it has to
    // be removed before the test returns.
    base::patch::install("HX::MythzbItem::init", [&](const QVariantList&) {
        ++handed;
        return QVariant();
    });
    open(BagManage::bagPanel);
    EXPECT_EQ(handed, 0);
    // openWarehouseWith() also clears the beasts, so the calls counted here come from cells
    // without one.
    openWarehouseWith({stack(134, 1)});
    EXPECT_GT(handed, 0);
    base::patch::removeAll();
}

TEST_F(Bag, AnItemToastLastsASecond) {
    engine::find<RW::MSGManage>()->showBagitem(stack(132, 3));
    engine::find<HX::BagitemShow>()->show(stack(133, 4));
    // 0.9 seconds is still within the second and the 0.2 below goes past it, to 1.1.
    wait(0.9);
    EXPECT_THAT(toasts(), ElementsAre("3", "4"));
    wait(0.2);
    EXPECT_THAT(toasts(), IsEmpty());
}

} // namespace
} // namespace test
