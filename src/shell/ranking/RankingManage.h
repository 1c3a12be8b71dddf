#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// One of the three rankings: combat power, gold or silver.
class RankingManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, zhandouli_btn)
    SCENE_REF(engine::Button, baiyi_btn)
    SCENE_REF(engine::Button, huangjin_btn)
    // Parts of the tabs, for scenes and patches.
    SCENE_OPTIONAL_REF(engine::SceneObject, baiyi_go)
    SCENE_OPTIONAL_REF(engine::SceneObject, huangjin_go)
    SCENE_OPTIONAL_REF(engine::SceneObject, zhandouli_go)
    SCENE_OPTIONAL_REF(engine::SceneObject, baiyi_go2)
    SCENE_OPTIONAL_REF(engine::SceneObject, huangjin_go2)
    SCENE_OPTIONAL_REF(engine::SceneObject, zhandouli_go2)
    /// The player's own place.
    SCENE_REF(engine::Text, rank_txt)
    /// A `Kind`.
    SCENE_VALUE(int, rankType)
    SCRIPT_FIELD(std::vector<Veltor::zhandouliRanking>, rankingDatas)
    SCENE_REF(engine::ScrollList, scrollPlane)

public:
    enum Kind { Power, Gold, Silver };
    Q_ENUM(Kind)

    static constexpr int unranked = std::numeric_limits<int>::max();

    /// How many entries are listed above the footer.
    int shownCount() const;

public Q_SLOTS:
    /// The player's place in each ranking, or `unranked`.
    static int rankOfZhandouli();
    static int rankOfHuangjin();
    static int rankOfBaiyi();

    void onrankingDatasChanged();

private:
    void start() override;
    void onOpened();
};

} // namespace HX
