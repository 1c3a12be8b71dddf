#pragma once

#include "engine/Engine.h"

namespace HX {

/// The expedition that is under way: its three legs, timed by the device's clock, its log and its reward.
class _Yuanzheng : public engine::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(Yuanzheng)
    SCENE_REF(engine::ScrollList, scrollPlane)
    SCENE_REF_AS(engine::VerticalLayout, LayoutGroupRect)
    /// The lines of the log.
    SCRIPT_FIELD(QStringList, ts)
    SCENE_REF(engine::Button, take_btn)
    SCENE_REF(engine::Button, yz_btn)
    /// The squad's marker, the bar of the current leg, and its caption.
    SCENE_REF(engine::Image, image)
    SCENE_REF(engine::Image, proess_img)
    SCENE_REF(engine::Text, text)

private:
    void start() override;
    void update() override;
    void refresh();
    void take();
};

} // namespace HX
