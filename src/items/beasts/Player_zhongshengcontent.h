#pragma once

#include "engine/Engine.h"

namespace HX {

class Mythzb;

/// The rebirth tab: three beasts are given up for a new one, chosen by the server.
class Player_zhongshengcontent : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::Mythzb, mythzb_1)
    SCENE_REF(HX::Mythzb, mythzb_2)
    SCENE_REF(HX::Mythzb, mythzb_3)

public Q_SLOTS:
    void init();
    /// Empties the slots.
    void clear_1();
    void onEnter();
};

} // namespace HX
