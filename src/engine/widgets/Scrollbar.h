#pragma once

#include "engine/widgets/Slider.h"

namespace engine {

/// The upright slider beside a list: 0 is the top, 1 the bottom.
class Scrollbar : public engine::Slider {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollbarWidget)

public:
    Scrollbar() : Slider(Qt::Vertical) {}
};

} // namespace engine
