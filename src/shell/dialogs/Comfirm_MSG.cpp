/*
 * Puts a text into the one-button box and shows it.
 */
#include "shell/dialogs/Comfirm_MSG.h"

namespace HX {

void Comfirm_MSG::init(const QString& value) {
    PATCHABLE(value);
    content_txt->setText(value);
    object().show();
}

} // namespace HX

#include "moc_Comfirm_MSG.cpp"
