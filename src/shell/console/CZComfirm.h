#pragma once

#include "engine/Engine.h"

namespace HX {

/// A recharge that waits for the operator to confirm or delete it.
class CZComfirm : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, desc_txt)
    SCENE_REF(engine::Button, del_btn)
    SCENE_REF(engine::Button, ok_btn)

public Q_SLOTS:
    void ScrollCellIndex(int idx);
};

} // namespace HX
