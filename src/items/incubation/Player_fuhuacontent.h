#pragma once

#include "engine/Engine.h"

namespace HX {

class FuhuaItem;

/// The incubation tab, whose three slots draw themselves.
class Player_fuhuacontent : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::FuhuaItem, fuhuaItem_1)
    SCENE_REF(HX::FuhuaItem, fuhuaItem_2)
    SCENE_REF(HX::FuhuaItem, fuhuaItem_3)

public Q_SLOTS:
    void init();
};

} // namespace HX
