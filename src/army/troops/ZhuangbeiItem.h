#pragma once

#include "engine/Engine.h"
#include "tables/Items.h"

namespace HX {

/// The label of a troop's weapon or shield, on a text object. Also the home of the lookups in the items table.
class ZhuangbeiItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::Text, zb_txt)

public Q_SLOTS:
    /// Null for an index below 1; throws past the end. Where an item is certain, `Excel::Items::row` checks both.
    static const Excel::sheet2_RowData* rowDataOf(int index);
    /// The item's name, with its reinforcement level where it can have one; "????" for no item.
    static QString getName(int index, int level);
    /// The troop type that carries a weapon, told by its name; 0 for none.
    static int getTypeOfWeapon(const Excel::sheet2_RowData& row);
    /// The troop gear of one class.
    static std::vector<Excel::sheet2_RowData> findTypeOf(int findtype);

    void init(int index, int level);
};

} // namespace HX
