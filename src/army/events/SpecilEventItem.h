#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// One open special event: a bonus to collect, a fight to take on, or goods at a discount.
class SpecilEventItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, portrait)
    SCENE_REF(engine::Text, jlname_txt)
    SCENE_REF(engine::Text, eventName_txt)
    SCENE_REF(engine::Text, desc_txt)
    SCENE_REF(engine::Text, time_txt)
    SCENE_REF(engine::Button, select_btn)
    SCENE_REF(engine::Button, challenge_btn)
    SCENE_REF(engine::Button, inspect_btn)
    SCRIPT_FIELD(Veltor::timemission, data)

public Q_SLOTS:
    // What the `time` of a goods event holds: the number of pieces, the percentage of the list price, and the item.
    static int missionID9_bagnum(int time);
    static int missionID9_bagcost(int time);
    static int missionID9_bagindex(int time);

    void ScrollCellIndex(int idx);
    /// Redraws the countdown, which goes by the device's clock.
    void onServertimeChanged();

private:
    void start() override;
    void showOffer();
};

} // namespace HX
