#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"
#include "tables/SpecialEvents.h"

namespace HX {

/// The special events that the player's generals have brought about: the open ones, and a tally of the completed.
///
/// An event is a `timemission`: `missionID` is its kind, `missioner` its general, `level` the server time at which it
/// ends, and `time` a field of bits, of which the lowest says that it is completed.
class SpecilEventManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, times_txt)
    SCENE_REF(engine::ScrollList, scrollPlane)
    /// Those that were open when the list was built.
    SCRIPT_FIELD(std::vector<Veltor::timemission>, events)

public Q_SLOTS:
    void onUpgdate_specialEvents();
    /// The tally of one kind, grey once it is full.
    QString stringOf(const Excel::sheet12_RowData& row);
    int specialEventsCompleteOf(int kind);
    int specialEventsOf(int kind);

private:
    void start() override;
};

} // namespace HX
