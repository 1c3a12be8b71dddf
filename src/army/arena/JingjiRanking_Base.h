#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// A list of arena players with their scores.
class JingjiRanking_Base : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCRIPT_FIELD(std::vector<Veltor::jingjiRanking>, datas)
    SCENE_REF(engine::ScrollList, scrollPlane)

public Q_SLOTS:
    void RefillCells();

protected:
    using Rows = std::vector<Veltor::jingjiRanking>;

    static bool isOwn(const Veltor::jingjiRanking& row);
    static std::optional<Veltor::jingjiRanking> ownRowIn(const Rows& rows);
    /// The highest first.
    static void sortByScore(Rows& rows);
};

} // namespace HX
