#pragma once

#include "engine/Engine.h"

namespace HX {

/// The training ground: the slots in which generals train.
class XunlianchangManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, jiansheplane)
    SCENE_REF(engine::Text, upgrades_txt)

public Q_SLOTS:
    void update_upgrades_txt();

private:
    void start() override;
};

} // namespace HX
