#pragma once

#include "engine/Engine.h"

namespace HX {

/// The transport menu: convoys, plunder and the lottery from level 30, and the two kinds of event for everyone.
class Yunshu_btns : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, yunshu_btn)
    SCENE_REF(engine::Button, lueduo_btn)
    SCENE_REF(engine::Button, jiangping_btn)
    SCENE_REF(engine::Button, normalPlane_btn)
    SCENE_REF(engine::Button, specialPlane_btn)

private:
    void start() override;
    void leaveFor(const QString& panel);
    void leaveIfAllowed(const QString& panel);
};

} // namespace HX
