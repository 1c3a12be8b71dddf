#pragma once

#include "engine/Engine.h"

namespace HX {

/// The recruiting panel: three kinds of draw, the first two of which are free now and then.
class ZhaojiangPlane : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, btn_1)
    SCENE_REF(engine::Button, btn_1_free)
    SCENE_REF(engine::Button, btn_2)
    SCENE_REF(engine::Button, btn_2_free)

public Q_SLOTS:
    /// Each serves both buttons of its kind: the server knows whether the draw is free.
    void choujiang_1();
    void choujiang_2();
    void choujiang_3();

    void onChoujiang_1_freeChanged();
    void onChoujiang_2_freeChanged();

private:
    void start() override;
};

} // namespace HX
