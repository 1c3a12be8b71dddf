#pragma once

#include "engine/Engine.h"

namespace HX {

class Comfirm_cacle_MSG;
class NeizhengItem;

/// The internal-affairs panel: three policies that prepare for war, and three that strengthen.
class NeizhengSkill : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::NeizhengItem, zhanbei_liangshi)
    SCENE_REF(HX::NeizhengItem, zhanbei_tiekuang)
    SCENE_REF(HX::NeizhengItem, zhanbei_jinqian)
    SCENE_REF(HX::NeizhengItem, qianghua_zhaoJian)
    SCENE_REF(HX::NeizhengItem, qianghua_tiekuang)
    SCENE_REF(HX::NeizhengItem, qianghua_liangshi)
    SCENE_REF(engine::Text, upgrades_txt)
    /// The box of all the city's panels (`confirmInCity`), which therefore lies in the overlay.
    SCENE_REF(HX::Comfirm_cacle_MSG, comfirm_Cacle_MSG)

public Q_SLOTS:
    // Each of these follows both the level of its policy and the time of its upgrade.
    void onZhanbei_jinqian_levelChanged();
    void onZhanbei_liangshi_levelChanged();
    void onZhanbei_tiekuang_levelChanged();
    void onQianghua_liangshi_levelChanged();
    void onQianghua_tiekuang_levelChanged();
    void onQianghua_zhaoJian_levelChanged();

    void update_upgrades_txt();

private:
    void start() override;
    void showPolicy(NeizhengItem& row, int level, int secondsLeft);
};

} // namespace HX
