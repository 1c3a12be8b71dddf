#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// One property line that a fusion may keep.
class RongheItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, button)
    SCENE_REF(engine::Image, image)
    SCENE_REF(engine::Text, content_txt)
    /// The line's place among those chosen.
    SCENE_REF(engine::Text, num_txt)
    SCRIPT_FIELD(Veltor::v2, v2)
    Q_PROPERTY(bool isSelect READ isSelect WRITE setSelect)

public:
    bool isSelect() const;
    void setSelect(bool isChosen);

private:
    void start() override;
    engine::Sprite spriteFor(bool isChosen) const;
};

} // namespace HX
