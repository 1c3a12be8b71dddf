#pragma once

#include "army/generals/GeneralPicker.h"
#include "army/generals/Ku_bings.h"
#include "army/troops/BuduiItem.h"
#include "shell/Screen.h"

/// What the two kinds of row, `NewJKItem` and `Jiangku_buduiItem`, have in common.
namespace HX::generalRows {

inline void nameAfter(engine::Component& row, const Veltor::bd& general) {
    row.object().setName(base::format("{0}_{1}", general.index, BuduiItem::rowDataOf(general.index).name()));
}

inline void listen(engine::Component* row) {
    Veltor::Event::registerOut("onBdsChanged", row, "onBdsChanged");
    Veltor::Event::registerOut("onbdUpgdate", row, "onbdUpgdate");
}

/// Draws the row anew from `general`. Its fill registers again, so a fill that fails leaves the row deaf.
template <class Row>
void redraw(Row& row, const Veltor::bd& general) {
    Veltor::Event::deregisterOut(&row);
    row.init(general);
}

/// Redraws the row from the player's record. A row whose general is gone stays as it is.
template <class Row>
void follow(Row& row) {
    if (const auto general = account()->getBDof(row.bd.index))
        redraw(row, *general);
}

inline void askForDetail(const Veltor::bd& general) {
    constexpr int firstTab = 1;
    requests().showBDdetail(general.index, firstTab);
}

/// Does nothing unless someone waits for a pick.
template <class Row>
void pick(Row* row) {
    if (const auto picker = generalPicker(); picker->_selecter)
        picker->onjkselectcallback(row);
}

} // namespace HX::generalRows
