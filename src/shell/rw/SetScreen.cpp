/*
 * Gives the stage's window its configured size at start.
 */
#include "shell/rw/SetScreen.h"

#include "engine/Stage.h"

namespace RW {

void SetScreen::start() {
    PATCHABLE();
    setResolution(_Txtwith, _Txtheight);
}

void SetScreen::setResolution(int width, int height) {
    QQuickWindow& window = engine::stage().window();
    // The normal state comes first, since a maximised or full-screen window takes its size from
    // that state and not from `resize`.
    window.setWindowStates(Qt::WindowNoState);
    window.resize(width, height);
}

} // namespace RW

#include "moc_SetScreen.cpp"
