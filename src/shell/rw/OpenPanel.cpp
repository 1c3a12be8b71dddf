/*
 * Opens the named panel through `HX::openPanel` when the action runs.
 */
#include "shell/rw/OpenPanel.h"

#include "shell/Screen.h"

namespace RW {

void OpenPanel::run() {
    if (!m_panel.isEmpty())
        HX::openPanel(m_panel);
}

} // namespace RW

#include "moc_OpenPanel.cpp"
