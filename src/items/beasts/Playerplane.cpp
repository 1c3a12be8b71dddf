/*
 * Switches between four tabs through their buttons: a click hides every content and then starts
 * its own, and opening the panel on a tab invokes that same click.
 */
#include "items/beasts/Playerplane.h"

#include "items/beasts/Player_ronghecontent.h"
#include "items/beasts/Player_zbcontent.h"
#include "items/beasts/Player_zhongshengcontent.h"
#include "items/incubation/Player_fuhuacontent.h"

namespace HX {

void Playerplane::init(int index) {
    PATCHABLE(index);
    object().show();
    // Handlers are added rather than replaced, so binding again would start a tab twice per click.
    if (!std::exchange(isinited, true)) {
        bindTab(*zhuangbei_btn, player_Zbcontent);
        bindTab(*ronghe_btn, player_Ronghecontent);
        bindTab(*fuhua_btn, player_Fuhuacontent);
        bindTab(*zhongsheng_btn, player_Zhongshengcontent);
    }
    // Tabs count from 1, so 2 picks `ronghe_btn`. The buttons must be bound by now.
    base::at(std::array{zhuangbei_btn, ronghe_btn, fuhua_btn, zhongsheng_btn}, index - 1)->onClick.invoke();
}

void Playerplane::setDefault() {
    PATCHABLE();
    player_Zbcontent->object().hide();
    player_Ronghecontent->object().hide();
    player_Fuhuacontent->object().hide();
    player_Zhongshengcontent->object().hide();
}

template <class Content>
void Playerplane::bindTab(engine::Button& tab, const base::Ref<Content>& content) {
    tab.onClick.add(this, [this, content] {
        // Hiding comes first, since it also hides the content about to open.
        setDefault();
        content->init();
    });
}

} // namespace HX

#include "moc_Playerplane.cpp"
