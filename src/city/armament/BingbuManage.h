#pragma once

#include "engine/Engine.h"

namespace HX {

/// The armament panel: the queues in which generals make arms.
class BingbuManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, scrollPlane)
    SCENE_REF(engine::Text, upgrades_txt)

public Q_SLOTS:
    void update_upgrades_txt();

private:
    void start() override;
};

} // namespace HX
