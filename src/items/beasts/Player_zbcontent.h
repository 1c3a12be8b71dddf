#pragma once

#include "engine/Engine.h"

namespace HX {

class Mythzb;

/// The tab of the five beasts that the lord wears. They change without an event, so it is drawn when it opens.
class Player_zbcontent : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::Mythzb, qinglong)
    SCENE_REF(HX::Mythzb, baihu)
    SCENE_REF(HX::Mythzb, xuanwu)
    SCENE_REF(HX::Mythzb, zhuque)
    SCENE_REF(HX::Mythzb, qilin)

public Q_SLOTS:
    void init();
};

} // namespace HX
