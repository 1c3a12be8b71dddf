#pragma once

#include "engine/Engine.h"

namespace HX {

/// The tabs of the three expedition squads.
class Yuanzhengdui_btns : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, chuanZhen_1_btn)
    SCENE_REF(engine::Button, chuanZhen_2_btn)
    SCENE_REF(engine::Button, chuanZhen_3_btn)

private:
    void start() override;
};

} // namespace HX
