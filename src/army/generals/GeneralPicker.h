#pragma once

#include "defs/Records.h"
#include "engine/Component.h"

namespace HX {

class Ku_bings;

/// Lets the player choose one of the generals that `filter` accepts (an empty one accepts all):
///
///     pickGeneral(this, isFree, [slot](const Veltor::bd& general) { requests().select_Yizhan(slot, general.index); });
///
/// The panel of `opener` becomes current again after `onPick` and before `onBack`. Both must capture by value.
void pickGeneral(engine::Component* opener, std::function<bool(const Veltor::bd&)> filter,
                 std::function<void(const Veltor::bd&)> onPick, std::function<void()> onBack = {});

/// The filter for generals without a duty.
bool isFree(const Veltor::bd& general);

/// The picker itself, for `selectJLof` with a named handler, and the general in the row that such a handler gets.
base::Ref<Ku_bings> generalPicker();
Veltor::bd generalOfRow(const engine::Component* row);

/// Whether the panel of that name picks generals, rather than opening their detail.
bool isPickerPanel(const QString& panelName);

} // namespace HX
