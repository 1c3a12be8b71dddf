#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// A beast's icon: in a cell of the warehouse or the picker, and in the beast detail, where it toggles the lock.
class MythzbItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, logo_img)
    SCENE_REF(engine::Image, chart_2_img)
    SCENE_REF(engine::Image, chart_3_img)
    SCENE_REF(engine::Text, num_txt)
    SCENE_REF(engine::Image, lock_img)
    SCENE_REF(engine::Image, lock_logo)
    SCRIPT_FIELD(Veltor::mythzb, data)

public Q_SLOTS:
    /// Shows the beast, if any, that belongs in the grid's cell of that number: beasts follow the stacks.
    void init(int index);
    void init(const Veltor::mythzb& value);

    /// Opens the detail again on the beast last shown, whenever a new list arrives after a lock toggle.
    void BagPlane_zb();

private:
    void onTap();
    void toggleLock(engine::SceneObject& detail);
};

} // namespace HX
