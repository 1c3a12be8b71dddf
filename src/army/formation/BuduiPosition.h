#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// The marker on a formation's card: the columns in which the general fights best, and his own gear.
class BuduiPosition : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, zbw_img)
    SCENE_REF(engine::Image, zbs_img)
    SCENE_REF(engine::Image, zbbw_img)
    SCENE_REF(engine::Image, zbzq_img)
    /// The first shows while he stands in one of those columns, the second while he does not.
    SCENE_REF(engine::Text, normal_txt)
    SCENE_REF(engine::Text, unnormal_txt)

public:
    void init(const std::optional<Veltor::bd>& general, int column);

public Q_SLOTS:
    /// The columns that his star skills name: 1 front, 2 middle, 3 back.
    static std::vector<int> valibPosition(const Veltor::bd& general);
    /// "前,后".
    static QString strPositionOf(const std::vector<int>& columns);

    /// For scripts, which pass nil for an empty slot.
    void init(const QVariant& general, int column);
    /// Hides all the markers of the panel.
    void handle_click();
};

} // namespace HX
