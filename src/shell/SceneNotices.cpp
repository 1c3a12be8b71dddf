#include "shell/SceneNotices.h"

#include "shell/Screen.h"
#include "shell/main/HallShow.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/MSGManage.h"
#include "shell/rw/TextControl.h"

namespace shell {
namespace {

/// Toasts belong to the main scene, and even there only to one that has somewhere to put them.
base::Ref<RW::MSGManage> toastManager() {
    return HX::hub() ? engine::find<RW::MSGManage>() : base::Ref<RW::MSGManage>();
}

} // namespace

void SceneNotices::addBattleText(const QString& text) {
    if (const auto hub = HX::hub())
        hub->textControl->addContent(text);
}

void SceneNotices::broadcast(const QString& text) {
    if (const auto line = engine::find<HX::HallShow>())
        line->addContent(text);
}

void SceneNotices::showToast(const QString& text) {
    if (const auto manager = toastManager())
        manager->show(text);
}

void SceneNotices::showSecondToast(const QString& text) {
    if (const auto manager = toastManager())
        manager->show2(text);
}

} // namespace shell
