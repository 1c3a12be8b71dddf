#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// One row of a ranking, or the footer that follows the last.
class RankingItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, rank_txt)
    SCENE_REF(engine::Image, rank_img)
    SCENE_REF(engine::Text, playerName_txt)
    SCENE_REF(engine::Text, scroce_txt)
    SCENE_REF(engine::Text, jifen_txt)
    SCRIPT_FIELD(Veltor::zhandouliRanking, data)
    /// The medals of the first places.
    SCENE_VALUE(QStringList, sprites)
    SCENE_REF(engine::SceneObject, content)
    /// The footer.
    SCENE_REF(engine::SceneObject, rank100_txt)

public Q_SLOTS:
    void ScrollCellIndex(int row);
};

} // namespace HX
