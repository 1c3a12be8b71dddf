/*
 * Draws one item stack, either as a plain icon through `init` or as a numbered grid cell through
 * `ScrollCellIndex`. A cell is either locked, when a tap offers to buy more room, or open, when it
 * follows its bag's list through `onBagitemsChanged`. Both ways of showing a stack meet in `draw`,
 * which lets the item's family choose the drawing method. The cell's number lives in the object's
 * name, which has to be set before `index` is asked. Cells need a `BagManage` among their parents,
 * while plain icons do not.
 */
#include "items/icons/BagItem.h"

#include "items/bag/BagManage.h"
#include "items/beasts/MythzbItem.h"
#include "items/detail/DetailBagitemManage.h"
#include "items/detail/Gear.h"
#include "items/icons/ItemFamily.h"
#include "shell/Price.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"

namespace HX {
namespace {

/// Every player has the cells before the first that is sold; each row from there on is dearer by one step.
int unlockPrice(int cell) {
    constexpr int firstCellSold = 61;
    constexpr int priceStep = 1000;
    // The integer division comes first, so the price climbs by rows: cell 61 costs 1000, and cell
    // 61 + `cellsPerRow` costs 2000.
    return (cell - firstCellSold) / BagManage::cellsPerRow * priceStep + priceStep;
}

void offerCells(int gold, bool isWarehouse) {
    const Price price{&Account::huangjin, gold, "元宝不足"};
    confirm(base::format("增加仓库格子，需要元宝{0}", gold), price.guard([isWarehouse] {
        if (isWarehouse)
            requests().zb_unlockposition();
        else
            requests().bag_unlockposition();
    }));
}

QString captionOf(const Veltor::bagitem& stack) {
    if (ItemId::ComposedBases.contains(stack.index))
        return gear::nameOf(stack);
    // A number beyond the table gets an empty caption instead of a look-up.
    return stack.index <= Excel::Items::rowCount() ? Excel::Items::row(stack.index).name() : QString();
}

} // namespace

int BagItem::index() const {
    PATCHABLE_R(int);
    return numberInName(*this);
}

Veltor::bagitem BagItem::createOf(int value) {
    PATCHABLE_STATIC_R(Veltor::bagitem, value);
    return {.index = value};
}

void BagItem::init(const Veltor::bagitem& stack) {
    PATCHABLE(stack);
    data = stack;
    logo_img->setActive(data.index > 0);
    if (data.index <= 0)
        return;
    lock_logo->hide();
    draw();
}

void BagItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    const int cell = idx + 1;
    // `idx` counts from 0 and cells from 1, so index 0 becomes "bagitem_1". What follows wipes the
    // earlier contents and handlers, since the same object may be given another cell.
    object().setName(base::format("bagitem_{0}", cell));
    data = {};
    m_isLocked = false;
    hideParts();
    logo_img->onClick.clear();
    lock_img->onClick.clear();
    if (bag()->isCellLocked(cell))
        return unlockposition();

    Veltor::Event::registerOut("onBagitemsChanged", this, "onBagitemsChanged");
    logo_img->onClick.add(this, &BagItem::onTap);
    onBagitemsChanged();
}

void BagItem::unlockposition() {
    PATCHABLE();
    m_isLocked = true;
    hideParts();
    lock_img->show();
    // Has to follow `hideParts`, which hides this image too. The price is worked out at the tap.
    lock_img->onClick.set(this, [this] { offerCells(unlockPrice(index()), bag()->iszb()); });
}

void BagItem::onBagitemsChanged() {
    PATCHABLE();
    // A locked cell may still be registered from an earlier use, and must not be drawn over by a
    // change of the bag.
    if (m_isLocked || object().name() == u"bagitem")
        return;
    const int cell = index();
    const auto stacks = bag()->bagitems();
    // With 5 stacks, cell 5 reads entry 4, and cell 6 gets an empty record.
    data = cell <= std::ssize(stacks) ? base::at(stacks, cell - 1) : Veltor::bagitem();
    if (data.index > 0) {
        lock_logo->hide(); // `draw` sets the other parts, which need not be laid out twice
        draw();
    } else {
        hideParts();
        // The bag of consumables lists no beasts.
        if (bag()->object().name() != BagManage::bagPanel)
            object().get<MythzbItem>()->init(cell);
    }
}

void BagItem::onBagitemsChanged_2() {
    PATCHABLE();
    drawPicture();
    showAffixMark(*chart_2_img, data.index_2);
    showAffixMark(*chart_3_img, data.index_3);
}

void BagItem::onBagitemsChanged_3() {
    PATCHABLE();
    drawPicture();
}

void BagItem::onBagitemsChanged_4() {
    PATCHABLE();
    drawPicture();
}

void BagItem::onBagitemsChanged_5() {
    PATCHABLE();
    drawPicture();
}

base::Ref<BagManage> BagItem::bag() const {
    return object().inParents<BagManage>();
}

void BagItem::hideParts() {
    logo_img->hide();
    chart_2_img->hide();
    chart_3_img->hide();
    num_txt->hide();
    lock_img->hide();
    lock_logo->hide();
}

void BagItem::draw() {
    logo_img->show();
    chart_2_img->hide();
    chart_3_img->hide();
    const auto drawIcon = familyOf(data.index).drawIcon;
    // Runs after the affix marks are hidden, because `onBagitemsChanged_2` shows them again for
    // composed gear. A family without a method of its own gets the plain picture.
    std::invoke(drawIcon ? drawIcon : &BagItem::drawPicture, this);
    num_txt->setNumber(data.num);
    num_txt->setActive(data.num > 1);
    lock_img->setActive(data.state > 0);
    logo_img->setText(captionOf(data));
}

void BagItem::drawPicture() {
    logo_img->setSprite(iconOf(data.index));
}

void BagItem::onTap() {
    // In a picker without a `_selecter` a tap does nothing.
    if (!bag()->isPicker())
        hub()->detailBagitemManage->show(data);
    else if (bag()->_selecter)
        bag()->onjkselectcallback(this);
}

} // namespace HX

#include "moc_BagItem.cpp"
