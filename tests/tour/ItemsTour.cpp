/*
 * Tours the item screens: the bag and its popups, the warehouse, and the item picker that a
 * general's equipment opens. The lambdas work on whichever of the bag and the warehouse is the
 * current panel, so the legs first open a panel and only then look for a cell. Popups are closed
 * before the next cell is tapped.
 */
#include "army/detail/ZBitem.h"
#include "army/generals/GeneralPicker.h"
#include "army/generals/Ku_bings.h"
#include "items/bag/BagManage.h"
#include "items/icons/BagItem.h"
#include "shell/rw/MSGManage.h"
#include "tour/Tour.h"

namespace test {

TEST_F(Tour, Items) {
    using HX::BagManage;
    /// Scrolls the current grid to the first stack of an item.
    const auto cellOf = [](int item) {
        const auto bag = BagManage::of(HX::currentPanelName());
        const auto stacks = bag->bagitems();
        // Cells follow the order of the stacks, so the distance from the start is the cell number:
        // a stone in the eighth stack gives 7. The item must be in the list.
        const auto place = std::ranges::find(stacks, item, &Veltor::bagitem::index) - stacks.begin();
        return cell<HX::BagItem>(bag->scrollPlane, static_cast<int>(place));
    };
    const auto inspect = [&](int item, const QString& name) {
        tap(cellOf(item)->logo_img);
        picture(name);
    };

    enterMainScene();
    tapMenu("背包");
    picture("bag");
    inspect(ItemId::MendingStone, "item-stone");
    tap("关闭");
    tap(cellOf(ItemId::StarSoul)->logo_img);
    tap("使用");
    tap(cell<engine::Button>(HX::generalPicker()->scrollPlane, 0));
    tap("增加");
    picture("item-star-soul");
    tap("关闭");
    inspect(ItemId::WeaponBlueprints.first, "item-blueprint");
    tap("合成");
    picture("item-craft");
    tap("关闭");
    // Called only for its scrolling; the returned cell is not needed.
    cellOf(ItemId::Supplies);
    picture("bag-boxes");
    const auto grid = BagManage::of(BagManage::bagPanel)->scrollPlane;
    // Cells count from 0, so with 200 cells the last is 199.
    tap(cell<HX::BagItem>(grid, grid->totalCount() - 1)->lock_img);
    picture("bag-unlock");
    tap("取消");

    tapMenu("仓库");
    engine::find<RW::MSGManage>()->showBagitem({.index = ItemId::StarSoul, .num = 3});
    picture("warehouse");
    wait(1.1);
    inspect(318, "item-exclusive");
    tap("关闭");
    const auto warehouse = BagManage::of(BagManage::warehousePanel);
    // Goes one row past the stacks: with 500 stacks and rows of 5, to cell 505.
    reveal(warehouse->scrollPlane,
           std::ssize(warehouse->bagitems()) + BagManage::cellsPerRow); // where the beasts begin
    picture("warehouse-composed");
    inspect(ItemId::ComposedBases.first, "item-composed");
}

TEST_F(Tour, ItemPicker) {
    enterMainScene();
    tapMenu("武将");
    const auto generals = in<HX::Ku_bings>("ku_bings");
    type(generals->find_input, "诸葛亮");
    tap(cell<engine::Button>(generals->scrollPlane, 0));
    tap("装备");
    tap(engine::find<HX::ZBitem>()->logo_btn);
    picture("item-picker");
}

} // namespace test
