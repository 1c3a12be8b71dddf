#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// One player among the arena's targets or, when the cell's name has a "2" in it, in its ranking.
class JingjiItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, rank_txt)
    SCENE_OPTIONAL_REF(engine::Image, rank_img)
    SCENE_REF(engine::Text, playerName_txt)
    SCENE_OPTIONAL_REF(engine::Text, winlost_txt)
    SCENE_REF(engine::Text, point_txt)
    SCRIPT_FIELD(Veltor::jingjiRanking, data)
    SCENE_VALUE(QStringList, sprites)
    SCENE_REF(engine::Button, select_btn)
    /// The result of the attack on him, and its colour after a win and after a loss.
    SCENE_REF(engine::Text, desc_txt)
    SCENE_VALUE(QVariantList, colors)

public Q_SLOTS:
    void ScrollCellIndex(int row);
    /// The role id and the result bits of this season's attack on that player; empty when there was none.
    std::vector<int> findjingjiTargeted(int roleId);

private:
    void showResult(int boutsWon);
};

} // namespace HX
