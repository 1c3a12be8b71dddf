#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// The widgets of one pursuit, for a patch to fill: the row has no behaviour of its own.
class ZhuijiItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, title_txt)
    SCENE_REF(engine::Text, content_txt)
    SCENE_REF(engine::Text, valibtime_txt)
    /// Pursue, or make peace.
    SCENE_REF(engine::Button, zhuiji_btn)
    SCENE_REF(engine::Button, yihe_btn)
    SCENE_REF(engine::Image, useBg)
    SCRIPT_FIELD(Veltor::zhuiji, zhuiji)
    SCRIPT_FIELD(int, zhuijiIndex)
};

} // namespace HX
