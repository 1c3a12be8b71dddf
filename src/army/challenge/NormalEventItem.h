#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// One row of the daily challenge's ranking.
class NormalEventItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, rank_text)
    SCENE_REF(engine::Text, playername_text)
    SCENE_REF(engine::Text, score_text)

public Q_SLOTS:
    void init(const Veltor::zhandouliRanking& entry);
};

} // namespace HX
