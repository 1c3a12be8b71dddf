#pragma once

#include "engine/Engine.h"

namespace HX {

/// A two-state button whose state survives restarts.
class BtnState : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Shown while the state is off.
    SCENE_REF(engine::SceneObject, close_go)
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(bool state READ state WRITE setState)

public:
    QString key() const;
    bool state() const;
    void setState(bool isOn);
};

} // namespace HX
