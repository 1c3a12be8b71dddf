#pragma once

#include "engine/Engine.h"

namespace HX {

/// The message box with one button.
class Comfirm_MSG : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, content_txt)
    SCENE_REF(engine::Button, ok_btn)

public Q_SLOTS:
    void init(const QString& value);
};

} // namespace HX
