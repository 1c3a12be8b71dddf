#pragma once

#include "items/bag/BagManage.h"
#include "items/icons/BagItem.h"
#include "support/screens/ScreenTest.h"

namespace test {

using HX::BagManage;
using Stacks = std::vector<Veltor::bagitem>;

inline Veltor::bagitem stack(int item, int count, int affix1 = 0, int affix2 = 0) {
    return {.index = item, .index_2 = affix1, .index_3 = affix2, .num = count};
}

/// A test of the bag, the warehouse or what opens from them.
class ItemsTest : public ScreenTest {
protected:
    static base::Ref<engine::ScrollList> grid() { return BagManage::of(HX::currentPanelName())->scrollPlane; }
    /// The cell of that number, from 1, in the current panel.
    static base::Ref<HX::BagItem> gridCell(int number) { return cell<HX::BagItem>(grid(), number - 1); }

    void openBagWith(const Stacks& stacks) {
        edit([&](standin::Player& player) { player.bagitems = stacks; });
        open(BagManage::bagPanel);
    }
    void openWarehouseWith(const Stacks& stacks) {
        edit([&](standin::Player& player) {
            player.zbitems = stacks;
            player.mythzbs.clear();
        });
        open(BagManage::warehousePanel);
    }
};

} // namespace test
