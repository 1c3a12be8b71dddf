#pragma once

#include "engine/Engine.h"

namespace HX {

/// An amount in the operator console, with the buttons that step it.
class _Chongzhiitem : public engine::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(Chongzhiitem)
    SCENE_REF(engine::Text, value_txt)
    /// A step down, a step up, a tenth of a step up and ten steps up.
    SCENE_REF(engine::Button, sub_btn)
    SCENE_REF(engine::Button, add_btn)
    SCENE_REF(engine::Button, addX1_btn)
    SCENE_REF(engine::Button, add10_btn)
    /// The step, and the largest amount.
    SCENE_VALUE(int, valuetmp, 1000)
    SCENE_VALUE(int, valuemax, 10000)
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    int value() const;
    void setValue(int amount);

private:
    void start() override;
    void changeBy(int difference);
};

} // namespace HX
