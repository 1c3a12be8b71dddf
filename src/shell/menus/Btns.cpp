#include "shell/menus/Btns.h"

#include "shell/Screen.h"

namespace HX {

void Btns::setCurrentUIByName(const QString& uiName) {
    PATCHABLE(uiName);
    openPanel(uiName);
}

} // namespace HX

#include "moc_Btns.cpp"
