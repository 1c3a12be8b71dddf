/*
 * Shows an army list in a locked formation: init loads the list and opens the panel, and showFor
 * then gives the back button its target.
 */
#include "army/formation/BuduiPlane.h"

#include "army/formation/Chunzhen.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"

namespace HX {

engine::Button* BuduiPlane::init(const std::vector<int>& list) {
    PATCHABLE_R(engine::Button*, list);
    if (chunzhen->lockTo(list, object().name())) {
        // Actions of earlier openings go first, so a caller must add its own after init.
        back_btn->onClick.clear();
        hub()->setCurrentUIByName(object().name());
    }
    return back_btn.get();
}

void BuduiPlane::showFor(const engine::Component& opener, const std::vector<int>& list) {
    base::Ref(init(list))->onClick.add([panel = panelNameOf(opener)] { hub()->setCurrentUIByName(panel); });
}

} // namespace HX

#include "moc_BuduiPlane.cpp"
