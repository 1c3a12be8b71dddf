#pragma once

#include "engine/Component.h"

namespace HX {

/// The badge of a troop card that says whether the troop attacks or defends.
class GongFang : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::SceneObject, gong_go)
    SCENE_REF(engine::SceneObject, fang_go)
    Q_PROPERTY(int state READ state WRITE setState)

public:
    enum Stance { Idle, Attacking, Defending };

    /// The stance that is shown.
    int state() const;
    /// Any number that is no stance counts as idle.
    void setState(int state);

private:
    void start() override;
};

} // namespace HX
