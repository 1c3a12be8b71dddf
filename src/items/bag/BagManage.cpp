/*
 * Supplies one item grid with its entries and cells, and lends the picker to other screens. The
 * panel's name decides which account lists are read, and nothing is cached, so a refill shows the
 * account as it is then. selectJLof stores filters and handlers and opens the panel; a tapped cell
 * comes back through onjkselectcallback, which forgets them once the pick is accepted. Data pushes
 * reach the underscored slots, which refill and then restore the scroll position.
 */
#include "items/bag/BagManage.h"

#include "items/icons/BagItem.h"
#include "shell/Screen.h"
#include "shell/rw/SetTimeOut.h"

namespace HX {
namespace {

template <class Record>
std::vector<Record> passing(std::vector<Record> records, const std::function<bool(const Record&)>& filter) {
    // Calling an empty std::function would throw, so without a filter nothing is erased. The
    // records came by value, so the account's own list stays whole.
    if (filter)
        std::erase_if(records, std::not_fn(filter));
    return records;
}

} // namespace

base::Ref<BagManage> BagManage::of(const QString& panelName) {
    return engine::findObject(panelName)->get<BagManage>();
}

const Excel::sheet2_RowData& BagManage::rowDataOf(int index) {
    PATCHABLE_STATIC_R(const Excel::sheet2_RowData&, index);
    return Excel::Items::row(index);
}

bool BagManage::iszb() const {
    PATCHABLE_R(bool);
    return object().name() == warehousePanel;
}

bool BagManage::isPicker() const {
    return object().name().contains(u"select");
}

int BagManage::maxtotal() const {
    PATCHABLE_R(int);
    return iszb() ? account()->numofzb : account()->numofbag;
}

// With 30 unlocked cells, cell 31 is locked on the bag, but on a picker with 40 entries the cells
// up to 40 stay open.
bool BagManage::isCellLocked(int cell) const {
    if (cell <= maxtotal())
        return false;
    // The picker goes by the size of the bag but lists the warehouse, all of which must stay within reach.
    return !isPicker() || (cell > entryCount() && cell > std::ssize(bagitems()));
}

std::vector<Veltor::bagitem> BagManage::bagitems() const {
    PATCHABLE_R(std::vector<Veltor::bagitem>);
    if (isPicker())
        return passing(account()->zbitems, compareFunc);
    return iszb() ? account()->zbitems : account()->bagitems;
}

std::vector<Veltor::bagitem> BagManage::realyBagitems() const {
    PATCHABLE_R(std::vector<Veltor::bagitem>);
    // Cells number these stacks first and then the beasts, so MythzbItem::init subtracts this size
    // to find its beast.
    return passing<Veltor::bagitem>(bagitems(), [](const auto& stack) { return stack.index > 0 && stack.num > 0; });
}

std::vector<Veltor::mythzb> BagManage::mythzbs() const {
    PATCHABLE_R(std::vector<Veltor::mythzb>);
    if (isPicker())
        return passing(account()->mythzbs, mythzbcompareFunc);
    return iszb() ? account()->mythzbs : std::vector<Veltor::mythzb>();
}

int BagManage::numOf(int index) const {
    PATCHABLE_R(int, index);
    int count = 0;
    for (const Veltor::bagitem& stack : bagitems())
        count += stack.index == index ? stack.num : 0;
    return count;
}

std::optional<Veltor::bagitem> BagManage::getBagitemOf(int index) const {
    PATCHABLE_R(std::optional<Veltor::bagitem>, index);
    for (const Veltor::bagitem& stack : bagitems()) {
        if (stack.index == index && stack.num > 0)
            return stack;
    }
    return {};
}

QVariant BagManage::getBagitemOf(const QVariant& index) const {
    return base::toVariant(getBagitemOf(base::fromVariant<int>(index)));
}

void BagManage::selectJLof(ItemFilter itemFilter, PickHandler onPick, engine::Component* selecter,
                           std::function<void()> onSetUIcallback, BeastFilter beastFilter) {
    PATCHABLE(itemFilter, onPick, selecter, onSetUIcallback, beastFilter);
    // The filters must be in place before openPanel, because the opening fills the grid through
    // them.
    compareFunc = std::move(itemFilter);
    mythzbcompareFunc = std::move(beastFilter);
    _onjkselectcallback = std::move(onPick);
    _selecter = selecter;
    openPanel(object().name());
    _onBackcallback = std::move(onSetUIcallback);
}

void BagManage::onjkselectcallback(BagItem* jk) {
    PATCHABLE(jk);
    // Handlers are called on copies: one may open the picker anew, which replaces it.
    if (!PickHandler(_onjkselectcallback)(jk, _selecter.get()))
        return;
    if (const auto back = _onBackcallback)
        back();
    // A refused pick does not get here, so the player can try another cell or go back. Once
    // cleared, goBack does nothing, and the empty filters let the whole warehouse through until
    // the next selectJLof.
    _onBackcallback = {};
    _onjkselectcallback = {};
    _selecter = {};
    compareFunc = {};
    mythzbcompareFunc = {};
}

void BagManage::BagPlane_other() {
    PATCHABLE();
    refill(bagCellCount());
}

void BagManage::BagPlane_zb() {
    PATCHABLE();
    refill(bagCellCount());
}

void BagManage::BagPlane_select() {
    PATCHABLE();
    refill(pickerCellCount());
}

void BagManage::_BagPlane_other() {
    PATCHABLE();
    // Comes first, because the refill returns the grid to the top and the old position would be
    // lost.
    keepScrollPosition();
    BagPlane_other();
}

void BagManage::_BagPlane_zb() {
    PATCHABLE();
    keepScrollPosition();
    BagPlane_zb();
}

void BagManage::start() {
    PATCHABLE();
    back_btn->setActive(isPicker());
    back_btn->onClick.add(this, &BagManage::goBack);
    whenPanelOpens(this, &BagManage::onOpened);
    bag_other_btn->onClick.add([] { openPanel(bagPanel); });
    bag_zb_btn->onClick.add([] { openPanel(warehousePanel); });
    // An instance listens to all three events, whatever its panel; refill drops the call unless
    // that panel is current. So the picker too is refilled through these slots, with the cell
    // count of bagCellCount.
    Veltor::Event::registerOut("onZbitemsChanged", this, "_BagPlane_zb");
    Veltor::Event::registerOut("onUpgdate_mythzbs", this, "_BagPlane_zb");
    Veltor::Event::registerOut("onBagitemsChanged", this, "_BagPlane_other");
}

void BagManage::onOpened() {
    const auto show = isPicker() ? &BagManage::BagPlane_select
                      : iszb()   ? &BagManage::BagPlane_zb
                                 : &BagManage::BagPlane_other;
    // At once as well: a tap later in this frame must not reach a cell drawn for the panel's last opening.
    std::invoke(show, this);
    startTask(RW::SetTimeOut::CallWithDelay(0, std::bind_front(show, this)));
}

void BagManage::goBack() {
    if (!_selecter)
        return;
    openPanel(_selecter->object().name());
    if (const auto back = _onBackcallback)
        back();
}

void BagManage::refill(int cells) {
    if (!isInCurrentPanel(*this))
        return;
    scrollPlane->refill(cells);
    // Empty stacks do not count as entries, so the note can show although the list still has
    // records.
    emptyNote->setActive(entryCount() == 0);
}

void BagManage::keepScrollPosition() {
    constexpr float delay = 0.01f;
    startTask(RW::SetTimeOut::CallWithDelay(
        delay, [this, position = scrollPlane->scrollValue()] { scrollPlane->setScrollValue(position); }));
}

int BagManage::entryCount() const {
    return static_cast<int>(realyBagitems().size() + mythzbs().size());
}

// With 30 unlocked cells the bag gets 36; a picker with 40 entries gets 42, since pickerCellCount
// is larger.
int BagManage::bagCellCount() const {
    // A push counts the picker's cells as the bag does, until it is shown again; but it leaves none of the
    // picker's entries without a cell.
    return std::max(maxtotal() + cellsPerRow, isPicker() ? pickerCellCount() : 0);
}

int BagManage::pickerCellCount() const {
    constexpr int cellsPerPage = 5 * cellsPerRow;
    const int entries = entryCount();
    const int step = entries <= cellsPerPage ? cellsPerPage : cellsPerRow;
    // Whole steps plus one more, so at least one cell is left over: 12 entries give 30 cells, 30
    // give 60, 31 give 36 and 36 give 42.
    return entries / step * step + step;
}

} // namespace HX

#include "moc_BagManage.cpp"
