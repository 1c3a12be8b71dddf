#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// The soul fragments that a general of the temple takes, one kind for each attribute, against those in the bag.
class SuiPianTiantan : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, wu_txt)
    SCENE_REF(engine::Text, zhi_txt)
    SCENE_REF(engine::Text, zheng_txt)
    SCENE_REF(engine::Text, tong_txt)
    SCENE_REF(engine::Text, mei_txt)
    SCENE_REF_AS(engine::VerticalLayout, LayoutGroupRect)
    SCRIPT_FIELD(Veltor::bd, bd)
    Q_PROPERTY(int wu READ wu)
    Q_PROPERTY(int zhi READ zhi)
    Q_PROPERTY(int zheng READ zheng)
    Q_PROPERTY(int tong READ tong)
    Q_PROPERTY(int mei READ mei)

public:
    // How many fragments of each kind the bag holds.
    int wu() const;
    int zhi() const;
    int zheng() const;
    int tong() const;
    int mei() const;

public Q_SLOTS:
    void init(const Veltor::bd& general);
    void refeshSetLayoutVertical();
};

} // namespace HX
