#pragma once

#include "engine/Engine.h"

namespace HX {

/// Carries the settings of a progress bar for scenes and patches. It does nothing itself.
class ProessBarControler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, totalFix)
    SCENE_OPTIONAL_REF(engine::Text, total_txt)
    SCENE_VALUE(QString, total_pattern)
    SCENE_VALUE(int, total_i)
    SCENE_OPTIONAL_REF(engine::Text, current_txt)
    SCENE_VALUE(QString, current_pattern)
    SCENE_VALUE(int, current_i)
    SCENE_OPTIONAL_REF(engine::Image, imageFill)
};

} // namespace HX
