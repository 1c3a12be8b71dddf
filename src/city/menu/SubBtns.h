#pragma once

#include "engine/Engine.h"

namespace RW {
class UIControle;
}

namespace HX {

/// The city menu: a button for each of the six city panels, which closes the menu. Every one of them has its own
/// (CityPanel.qml), which opens it.
class SubBtns : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::SceneObject, content)
    SCENE_REF(engine::Button, neizheng_btn)
    SCENE_REF(engine::Button, yizhan_btn)
    SCENE_REF(engine::Button, bingbu_btn)
    SCENE_REF(engine::Button, jianshe_btn)
    SCENE_REF(engine::Button, xunlianchang_btn)
    SCENE_REF(engine::Button, tiantan_btn)

public Q_SLOTS:
    /// Closes the menu.
    void handle_btn();

private:
    void start() override;
    void link(engine::Button& button, const QString& panel);

    /// Found once, when the menu starts.
    base::Ref<RW::UIControle> navigation;
};

} // namespace HX
