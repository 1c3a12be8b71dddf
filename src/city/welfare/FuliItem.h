#pragma once

#include "engine/Engine.h"

namespace HX {

/// A row of the welfare panel. The scene writes its texts; a patch can find them here.
class FuliItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, title_txt)
    SCENE_REF(engine::Text, desc_txt)
    SCENE_REF(engine::Text, cost_txt)
};

} // namespace HX
