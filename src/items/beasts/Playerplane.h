#pragma once

#include "engine/Engine.h"

namespace HX {

class Player_fuhuacontent;
class Player_ronghecontent;
class Player_zbcontent;
class Player_zhongshengcontent;

/// The lord's own panel, with a tab each for wearing, fusing, hatching and the rebirth of mythic beasts.
class Playerplane : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, zhuangbei_btn)
    SCENE_REF(engine::Button, ronghe_btn)
    SCENE_REF(engine::Button, fuhua_btn)
    SCENE_REF(engine::Button, zhongsheng_btn)
    /// Tabs that the game does not offer.
    SCENE_OPTIONAL_REF(engine::Button, tunshi_btn)
    SCENE_OPTIONAL_REF(engine::Button, jinglian_btn)
    SCENE_REF(HX::Player_zbcontent, player_Zbcontent)
    SCENE_REF(HX::Player_ronghecontent, player_Ronghecontent)
    SCENE_REF(HX::Player_fuhuacontent, player_Fuhuacontent)
    SCENE_REF(HX::Player_zhongshengcontent, player_Zhongshengcontent)
    SCRIPT_FIELD(bool, isinited)

public Q_SLOTS:
    /// Opens the panel on a tab, from 1 to 4.
    void init(int index);
    /// Hides the contents of all tabs.
    void setDefault();

private:
    template <class Content>
    void bindTab(engine::Button& tab, const base::Ref<Content>& content);
};

} // namespace HX
