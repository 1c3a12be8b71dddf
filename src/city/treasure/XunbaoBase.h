#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class DiceManage;
class XunbaoItem;

/// The treasure hunt's board: its squares, the marker, the die and the switch of the auto mode.
class XunbaoBase : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// In walking order.
    SCENE_LIST(HX::XunbaoItem, xunbaoItems)
    SCENE_REF(HX::DiceManage, dice)
    SCENE_REF(engine::Button, auto_btn)
    /// Covers the board while the auto mode runs.
    SCENE_REF(engine::Button, auto_bg_btn)
    SCENE_OPTIONAL_REF(HX::XunbaoItem, currentxunbaoItem)
    Q_PROPERTY(bool isauto READ isauto WRITE setAuto)
    Q_PROPERTY(int xunbaoIndex READ xunbaoIndex WRITE setXunbaoIndex)

public:
    bool isauto() const;
    void setAuto(bool isOn);

    /// The marker's square. One outside the board counts as the nearest.
    int xunbaoIndex() const;
    void setXunbaoIndex(int square);

public Q_SLOTS:
    /// In the auto mode, closes the draw's result after a second.
    void onchoujiang(const std::vector<Veltor::bd>& generals);
    void setCurrentUIByName(const QString& name);
};

} // namespace HX
