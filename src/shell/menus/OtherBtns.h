#pragma once

#include "engine/Engine.h"

namespace HX {

/// The second menu, which takes the place of the main bar until its back button is tapped.
class OtherBtns : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, jiangkuManage_btn)
    SCENE_REF(engine::Button, zhaojiangManage_btn)
    SCENE_REF(engine::Button, fuli_btn)
    SCENE_REF(engine::Button, zhanyi_btn)
    SCENE_REF(engine::Button, xunbao_btn)
    SCENE_REF(engine::Button, paiming_btn)
    SCENE_REF(engine::Button, youxiang_btn)
    SCENE_REF(engine::Button, battle_btn)
    SCENE_REF(engine::Button, neizheng_btn)
    SCENE_REF(engine::Button, bagother_btn)
    SCENE_REF(engine::Button, jingji_btn)
    SCENE_REF(engine::Button, event_btn)
    SCENE_REF(engine::Button, yuanzheng_btn)
    SCENE_REF(engine::Button, back_btn)
    SCENE_REF(engine::SceneObject, mainBtns_go)

    // These four get their actions from the scene.
    SCENE_REF(engine::Button, jitui_btn)
    SCENE_REF(engine::Button, bagZB_btn)
    SCENE_REF(engine::Button, yunshu_btn)
    SCENE_REF(engine::Button, chongzhi_btn)
    /// Off, the recharge button is disabled in every platform mode.
    SCENE_VALUE(bool, chongzhi_intercable, true)

private:
    void start() override;
};

} // namespace HX
