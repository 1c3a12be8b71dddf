#include "shell/rw/SetScreen.h"

#include "engine/Stage.h"

namespace RW {

void SetScreen::start() {
    PATCHABLE();
    QQuickWindow& window = engine::stage().window();
    window.setWindowStates(Qt::WindowNoState);
    window.resize(_Txtwith, _Txtheight);
}

} // namespace RW

#include "moc_SetScreen.cpp"
