#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// The plunder list: the other players' convoys that the player may still raid.
class LueduoManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, scrollPlane)
    SCRIPT_FIELD(std::vector<Veltor::yunshu>, yunshus)

public Q_SLOTS:
    void RefillCells();
    void onUpgdate_yunshus();

private:
    void start() override;
};

} // namespace HX
