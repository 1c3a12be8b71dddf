#pragma once

#include "engine/widgets/Button.h"

namespace engine {

/// A button that flips between on and off. `onValueChanged` fires on a real change, made by the player or by code.
class Toggle : public engine::Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleWidget)
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY selectedChanged)
    SCENE_EVENT(onValueChanged)

public:
    Toggle();

    bool isOn() const { return isSelected(); }
    void setOn(bool isOn);
};

} // namespace engine
