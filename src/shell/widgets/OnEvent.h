#pragma once

#include "engine/Component.h"

namespace RW {

/// Gives a scene events for the beginning of this object's life, and for another object's showing and hiding.
class OnEvent : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::SceneObject, observeObject)
    /// Whether it was active at the last frame.
    SCENE_VALUE(bool, preActive)
    SCENE_EVENT(onAwake)
    SCENE_EVENT(onAfterAwake)
    SCENE_EVENT(onStart)
    SCENE_EVENT(onActive)
    SCENE_EVENT(onDeactive)

private:
    void awake() override;
    void start() override;
    void update() override;
};

} // namespace RW
