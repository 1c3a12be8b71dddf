#pragma once

#include "engine/Engine.h"

namespace RW {

/// A progress bar whose two numbers live in text widgets.
class ProessBar : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, image)
    SCENE_REF(engine::Text, total_txt)
    SCENE_REF(engine::Text, current_txt)
    /// Whether the bar follows the texts every frame, whoever writes them.
    SCENE_VALUE(bool, isupdate)
    Q_PROPERTY(int total READ total WRITE setTotal)
    Q_PROPERTY(int current READ current WRITE setCurrent)

public:
    int total() const;
    void setTotal(int value);

    /// The first run of digits in its text.
    int current() const;
    /// Keeps the value within 0 and the total, and fills the bar.
    void setCurrent(int value);

private:
    void update() override;
};

} // namespace RW
