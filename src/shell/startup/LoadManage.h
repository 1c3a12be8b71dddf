#pragma once

#include "engine/Engine.h"

namespace RW {
class TextControl;
}

namespace HX {

class CreateRoleManage;
class Loadshow;

/// The loading screen: the version label, the busy spinner, and the percentage that rises while the main scene is
/// built.
class LoadManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::CreateRoleManage, createRoleManage)
    /// Where the shown percentage is heading.
    SCRIPT_FIELD(int, currentNUM)
    SCENE_REF(engine::Image, proess_img)
    SCENE_REF(engine::Text, loadState_txt)
    SCENE_REF(engine::Text, num_txt)
    SCENE_REF(engine::Text, version_txt)
    SCENE_REF(HX::Loadshow, loadshow)
    SCENE_REF(RW::TextControl, textControl)
    SCENE_REF(engine::SceneObject, login_go)
    SCRIPT_FIELD(base::Ref<engine::SceneLoad>, op)
    Q_PROPERTY(int num READ num WRITE setNum)

public:
    /// The shown percentage.
    int num() const;
    void setNum(int value);

public Q_SLOTS:
    /// Shows the login form.
    void startLoad();
    /// Goes on to the main scene.
    void login();
    /// A task that loads the scene. The percentage rises by one a frame at most, and the scene waits for it.
    engine::Task loadScene(int buildIndex);

private:
    void start() override;
    engine::Task followLoad(int buildIndex);
};

} // namespace HX
