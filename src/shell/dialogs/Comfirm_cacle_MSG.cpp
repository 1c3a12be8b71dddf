/*
 * Fills and shows the question box and returns the OK button's click list.
 */
#include "shell/dialogs/Comfirm_cacle_MSG.h"

namespace HX {

base::Ref<engine::Listeners> Comfirm_cacle_MSG::init(const QString& value) {
    PATCHABLE_R(base::Ref<engine::Listeners>, value);
    content_txt->setText(value);
    object().show();
    // Without this, the previous question's actions would run as well.
    ok_btn->onClick.clear();
    cancle_btn->onClick.set(this, [this] { object().hide(); });
    return &ok_btn->onClick;
}

} // namespace HX

#include "moc_Comfirm_cacle_MSG.cpp"
