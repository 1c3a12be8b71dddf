#pragma once

#include "engine/Engine.h"

namespace HX {

/// One gift pack, which can be bought once by a player of its VIP level.
class VipgiftItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, content_txt)
    SCENE_REF(engine::Text, cost_txt)
    SCENE_REF(engine::Button, take_btn)
    SCENE_REF(engine::Image, logo_img)
    Q_PROPERTY(int index READ index)

public:
    /// The pack, from 0, which is also the VIP level that it asks for. Its name counts from 1.
    int index() const;

    void enableUnlessBought();

private:
    void start() override;
    void buy();
};

} // namespace HX
