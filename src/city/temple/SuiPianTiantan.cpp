/*
 * Compares the soul fragments in the bag with what a general costs, one line for each of his five
 * attributes. The counts are read from the bag on each call, and the need is worked out from the
 * general's table row and the temple's level. Nothing here follows the bag, so the lines change
 * only when init is called again.
 */
#include "city/temple/SuiPianTiantan.h"

#include "army/troops/BuduiItem.h"
#include "city/queues/Queues.h"
#include "items/bag/BagManage.h"
#include "shell/Screen.h"
#include "tables/ItemId.h"

namespace HX {
namespace {

/// In the order of their items.
enum Fragment { Force = ItemId::SoulFragments.first, Intelligence, Politics, Leadership, Charm };

// A fragment's enum value is its item id, so it goes to the bag as it is; the enumerators must
// stay in the order of the items.
int countOf(Fragment fragment) {
    return engine::find<BagManage>()->numOf(fragment);
}

/// A general takes as many fragments as his base attribute, less one percent for each level of the temple.
void showNeed(engine::Text& line, const QString& kind, int held, int attribute) {
    // Multiplied before dividing, and rounded down: at level 10 an attribute of 95 needs 90 * 95 /
    // 100 = 85 fragments.
    const int needed = (100 - entryOf(Building::Temple).level) * attribute / 100;
    line.setText(base::format("将魂碎片.{0} {1}/{2}", kind, held, needed));
    // Holding exactly the number needed is enough for white.
    line.setColor(held < needed ? Qt::red : Qt::white);
}

} // namespace

int SuiPianTiantan::wu() const {
    PATCHABLE_R(int);
    return countOf(Force);
}

int SuiPianTiantan::zhi() const {
    PATCHABLE_R(int);
    return countOf(Intelligence);
}

int SuiPianTiantan::zheng() const {
    PATCHABLE_R(int);
    return countOf(Politics);
}

int SuiPianTiantan::tong() const {
    PATCHABLE_R(int);
    return countOf(Leadership);
}

int SuiPianTiantan::mei() const {
    PATCHABLE_R(int);
    return countOf(Charm);
}

void SuiPianTiantan::init(const Veltor::bd& general) {
    PATCHABLE(general);
    bd = general;
    const Excel::GeneralRow& row = BuduiItem::rowDataOf(bd.index);
    showNeed(*wu_txt, "武", wu(), row.force());
    showNeed(*zhi_txt, "智", zhi(), row.intelligence());
    showNeed(*zheng_txt, "政", zheng(), row.politics());
    showNeed(*tong_txt, "统", tong(), row.leadership());
    showNeed(*mei_txt, "魅", mei(), row.charm());
    // The layout is rebuilt last, once all five lines have their new texts.
    refeshSetLayoutVertical();
}

void SuiPianTiantan::refeshSetLayoutVertical() {
    PATCHABLE();
    LayoutGroupRect->rebuild();
}

} // namespace HX

#include "moc_SuiPianTiantan.cpp"
