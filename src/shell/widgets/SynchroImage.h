#pragma once

#include "engine/Engine.h"

namespace HX {

/// Makes one image mirror another: its sprite, and whether it is shown.
class SynchroImage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, sourceImg)
    /// Unless the scene names one, this is the component's own image.
    SCENE_OPTIONAL_REF(engine::Image, destImg)

private:
    void start() override;
    void update() override;
};

} // namespace HX
