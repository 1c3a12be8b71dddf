#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"
#include "tables/MountSkills.h"

namespace HX {

/// The mount tab of a general's detail: his mount and its skills.
class Zqcontent : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, zqname_txt)
    SCENE_REF(engine::Text, zqskill_1_txt)
    SCENE_REF(engine::Text, zqskill_2_txt)
    SCENE_REF(engine::Text, zqskill_3_txt)

public Q_SLOTS:
    /// Throws when there is no mount skill of that number.
    static const Excel::sheet14_RowData& rowDataOf(int index);

    void init(const Veltor::bd& general, const std::vector<int>& pros);
};

} // namespace HX
