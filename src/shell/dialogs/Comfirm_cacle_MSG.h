#pragma once

#include "engine/Engine.h"

namespace HX {

/// The OK/cancel box. Each use takes the place of the one before; the scene hides the box before the OK action runs.
class Comfirm_cacle_MSG : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, content_txt)
    SCENE_REF(engine::Button, ok_btn)
    SCENE_REF(engine::Button, cancle_btn)

public Q_SLOTS:
    /// Asks the question and returns the OK button's click, to which the caller adds its action.
    base::Ref<engine::Listeners> init(const QString& value);
};

} // namespace HX
