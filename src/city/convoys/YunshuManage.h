#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace RW {
class TextControl;
}

namespace HX {

/// The transport panel: an offer of each grade, one of which gives way to the player's convoy while that travels.
class YunshuManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, scrollPlane)
    /// The picture and the name plate of each grade.
    SCENE_VALUE(QStringList, sprites)
    SCENE_VALUE(QStringList, sprites2)
    /// Shows who has raided the player's convoy.
    SCENE_REF(RW::TextControl, textControl)
    SCRIPT_FIELD(std::vector<Veltor::yunshu>, yunshus)

public Q_SLOTS:
    void RefillCells();
    void onUpgdate_yunshus();

private:
    void start() override;
};

} // namespace HX
