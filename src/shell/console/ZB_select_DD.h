#pragma once

#include "engine/Engine.h"

namespace HX {

/// The operator's choice of a piece of equipment or of an item, as the name of its amount row says.
class ZB_select_DD : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, star_level)
    SCENE_REF(engine::Dropdown, dpn)
    /// What the choice of an item offers.
    SCRIPT_FIELD(std::vector<int>, sheet2_indexs)

private:
    void start() override;
    void offer(const std::vector<int>& items);
};

} // namespace HX
