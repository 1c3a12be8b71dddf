#pragma once

#include "engine/Engine.h"

namespace HX {

class Mythzb;
class RongheItem;

/// The fusion tab: two beasts of one kind become one that keeps two to five of their properties.
class Player_ronghecontent : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::Mythzb, mythzb_1)
    SCENE_REF(HX::Mythzb, mythzb_2)
    /// The view in which the properties are chosen, with its ten rows.
    SCENE_REF(engine::SceneObject, detailRonghe_go)
    SCENE_LIST(HX::RongheItem, rongheItems)
    SCENE_REF(engine::Text, detailRonghe_go_init_cost_txt)
    /// The preview.
    SCENE_REF(engine::SceneObject, detailBagitem_go)
    SCENE_REF(engine::Text, detailBagitem_go_init_cost_txt)
    /// The marks of a row that is not chosen, and of one that is.
    SCENE_VALUE(QStringList, rongheItem_sprites)
    /// In the order in which they were chosen.
    SCENE_LIST(HX::RongheItem, selecteds)

public Q_SLOTS:
    void init();
    /// Empties the slots.
    void clear_1();
    /// Goes back from the preview to the choice.
    void clear_2();
    /// Hides both views.
    void clear();
    /// Goes on to the choice.
    void enter_1();
    /// Goes on to the preview.
    void enter_2();

    void detailRonghe_go_init();
    void onRongheItemClick(HX::RongheItem* row);
    /// Appends `row`, if there is one, drops the rows that are no longer chosen, and numbers the rest.
    void addSelected(HX::RongheItem* row);

private:
    /// The properties of the chosen rows, in the order chosen.
    std::vector<Veltor::v2> chosenProperties() const;
    QString priceText() const;
};

} // namespace HX
