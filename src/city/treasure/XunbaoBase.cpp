/*
 * Keeps the state of the treasure board that its subclasses play on: where the marker stands and
 * whether the auto mode is on. Both live in the scene objects themselves, so setting them also
 * shows them.
 */
#include "city/treasure/XunbaoBase.h"

#include "army/draw/ChoujiangPlane.h"
#include "city/treasure/DiceManage.h"
#include "city/treasure/XunbaoItem.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/SetTimeOut.h"

namespace HX {

bool XunbaoBase::isauto() const {
    PATCHABLE_R(bool);
    // The covering button is the auto mode's only flag: hiding it ends the mode.
    return auto_bg_btn->isActive();
}

void XunbaoBase::setAuto(bool isOn) {
    PATCHABLE(isOn);
    auto_bg_btn->setActive(isOn);
}

int XunbaoBase::xunbaoIndex() const {
    PATCHABLE_R(int);
    // Without a marker the index is -1, so one step forward leads to square 0.
    return currentxunbaoItem ? static_cast<int>(std::ranges::find(xunbaoItems, currentxunbaoItem) - xunbaoItems.begin())
                             : -1;
}

void XunbaoBase::setXunbaoIndex(int square) {
    PATCHABLE(square);
    // The old square is cleared first, so that setting the same square again still leaves it
    // marked.
    if (currentxunbaoItem)
        currentxunbaoItem->setSelect(false);
    // On a board of 20 squares, 25 becomes 19 and -3 becomes 0.
    currentxunbaoItem = base::at(xunbaoItems, std::min<qint64>(std::max(0, square), std::ssize(xunbaoItems) - 1));
    currentxunbaoItem->setSelect(true);
}

void XunbaoBase::onchoujiang(const std::vector<Veltor::bd>& generals) {
    PATCHABLE(generals);
    if (isauto())
        startTask(RW::SetTimeOut::CallWithDelay(1, [] { hub()->choujiangPlane->object().hide(); }));
}

void XunbaoBase::setCurrentUIByName(const QString& name) {
    PATCHABLE(name);
    openPanel(name);
}

} // namespace HX

#include "moc_XunbaoBase.cpp"
