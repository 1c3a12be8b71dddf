#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class BuduiItem;

/// The popup that shows the generals whom a draw has yielded.
class ChoujiangPlane : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The cards, in the order in which they are filled; a hidden one is free.
    SCENE_LIST(HX::BuduiItem, buduiItem_Displays)
    SCENE_REF_AS(engine::Button, Ok_btn)

public Q_SLOTS:
    void clear();
    /// Does nothing when no card is free.
    void addDisplay(const Veltor::bd& general);

private:
    void start() override;
};

} // namespace HX
