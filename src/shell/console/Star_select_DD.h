#pragma once

#include "engine/Engine.h"

namespace HX {

/// The operator's choice of a general. It offers them all: the row's request decides the stars.
class Star_select_DD : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, star_level)
    SCENE_REF(engine::Dropdown, dpn)

private:
    void start() override;
};

} // namespace HX
