#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class BagManage;

/// The icon of one stack wherever an item is shown, and the cell of the bag's, the warehouse's and the picker's grid.
class BagItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Its `text` is the name of what it shows.
    SCENE_REF(engine::Button, logo_img)
    /// The marks of the first and the second affix.
    SCENE_REF(engine::Image, chart_2_img)
    SCENE_REF(engine::Image, chart_3_img)
    SCENE_REF(engine::Text, num_txt)
    /// The mark of a locked stack, and the whole face of a cell that is yet to be bought.
    SCENE_REF(engine::Button, lock_img)
    /// The mark of a locked beast.
    SCENE_REF(engine::Image, lock_logo)
    SCRIPT_FIELD(Veltor::bagitem, data)
    Q_PROPERTY(int index READ index)

public:
    /// A cell's number in its grid, from 1.
    int index() const;

public Q_SLOTS:
    /// A record of that item, for showing one that the player does not own.
    static Veltor::bagitem createOf(int value);
    void init(const Veltor::bagitem& stack);

    void ScrollCellIndex(int idx);
    /// Makes this a locked cell, which offers to enlarge the grid for gold.
    void unlockposition();
    void onBagitemsChanged();

    /// Draw the picture of composed gear, of boxes and resources, of the later consumables, and of the first red sets.
    void onBagitemsChanged_2();
    void onBagitemsChanged_3();
    void onBagitemsChanged_4();
    void onBagitemsChanged_5();

private:
    base::Ref<BagManage> bag() const;
    void hideParts();
    void draw();
    void drawPicture();
    void onTap();

    bool m_isLocked = false;
};

} // namespace HX
