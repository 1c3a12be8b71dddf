#pragma once

#include "engine/Engine.h"

namespace HX {

/// The card that tells what one VIP level brings: the level whose number its name holds.
class VIPSow : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, txt_title)
    SCENE_REF(engine::Text, txt_1)
    SCENE_REF(engine::Text, txt_2)
    SCENE_REF(engine::Text, txt_3)
    SCENE_REF(engine::Text, txt_4)
    SCENE_REF(engine::Text, txt_5)
    Q_PROPERTY(int vip_Level READ vip_Level)

public:
    /// "VIP 10", and after it "SVIP 1".
    static QString nameOf(int level);

    int vip_Level() const;
    Q_INVOKABLE int vip_level_effect() const;

private:
    void start() override;
};

} // namespace HX
