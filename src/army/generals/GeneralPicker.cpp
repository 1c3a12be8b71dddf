/*
 * Opens the shared general picker on behalf of other screens and reads its result. The filter and
 * handlers of the opener go to the `Ku_bings` that is found by object name, and the row that comes
 * back is turned into a record before the opener's `onPick` runs.
 */
#include "army/generals/GeneralPicker.h"

#include "army/generals/Jiangku_buduiItem.h"
#include "army/generals/Ku_bings.h"
#include "army/generals/NewJKItem.h"
#include "shell/Screen.h"

namespace HX {

void pickGeneral(engine::Component* opener, std::function<bool(const Veltor::bd&)> filter,
                 std::function<void(const Veltor::bd&)> onPick, std::function<void()> onBack) {
    const auto handOver = [onPick = std::move(onPick)](engine::Component* row, engine::Component* /*selecter*/) {
        onPick(generalOfRow(row));
    };
    generalPicker()->selectJLof(std::move(filter), handOver, opener, std::move(onBack));
}

bool isFree(const Veltor::bd& general) {
    return account()->isbusyOf(general.index) <= 0;
}

base::Ref<Ku_bings> generalPicker() {
    return engine::findObject("ku_findbings_select")->get<Ku_bings>();
}

Veltor::bd generalOfRow(const engine::Component* row) {
    if (!row)
        throw base::Error("no row was picked");
    // A row carries one of two components, so one without a `Jiangku_buduiItem` is taken to hold a
    // `NewJKItem`.
    const auto cell = row->object().get<Jiangku_buduiItem>();
    return cell ? cell->bd : row->object().get<NewJKItem>()->bd;
}

bool isPickerPanel(const QString& panelName) {
    return panelName.contains(u"select");
}

} // namespace HX
