#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace Excel {
class sheet0_RowData;
}

namespace HX {

/// The attribute tab of a general's detail: the server's figures, each grey while nothing raises it.
class ProcontentControl : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, wuli_txt)
    SCENE_REF(engine::Text, zhili_txt)
    SCENE_REF(engine::Text, zhengzhi_txt)
    SCENE_REF(engine::Text, tonglu_txt)
    SCENE_REF(engine::Text, meili_txt)
    SCENE_REF(engine::Text, speed_txt)
    SCENE_REF(engine::Text, allpro_txt)
    SCENE_REF(engine::Text, attack_txt)
    SCENE_REF(engine::Text, attackPre_txt)
    SCENE_REF(engine::Text, defend_txt)
    SCENE_REF(engine::Text, defendPre_txt)
    SCENE_REF(engine::Text, bingPre_txt)
    SCENE_REF(engine::Text, attackPre_all_txt)
    SCENE_REF(engine::Text, defendPre_all_txt)
    SCENE_REF(engine::Text, bingPre_all_txt)
    SCENE_REF(engine::Text, attackPre_Bybingzhong_txt)
    SCENE_REF(engine::Text, defendPre_Bybingzhong_txt)
    SCENE_REF(engine::Text, bingPre_Bybingzhong_txt)
    SCENE_REF(engine::Text, neizhengPre_txt)
    SCENE_REF(engine::Text, zhaoJiangPre_txt)
    SCENE_REF(engine::Text, aGongbing_AttackPre_txt)
    SCENE_REF(engine::Text, aQiangbing_AttackPre_txt)
    SCENE_REF(engine::Text, aDaodunbing_AttackPre_txt)
    SCENE_REF(engine::Text, aQibing_AttackPre_txt)
    SCENE_REF(engine::Text, eWaiShanghai_txt)
    SCENE_REF(engine::Text, pojia_txt)
    SCENE_REF(engine::Text, fanjijilu_txt)
    SCENE_REF(engine::Text, fanjichengdu_txt)
    SCENE_REF(engine::Text, xibingPre_txt)
    SCENE_REF(engine::Text, ci2AttackPre_txt)
    SCENE_REF(engine::Text, bei2AttackPre_txt)
    SCENE_REF(engine::Text, huibiPre_txt)
    SCENE_REF(engine::Text, now_attack_txt)
    SCENE_REF(engine::Text, now_defend_txt)
    SCENE_REF(engine::Text, now_bing_txt)
    SCENE_REF(engine::Text, speed_bybingzhong_txt)
    SCENE_REF(engine::Text, speed_all_txt)
    SCENE_REF(engine::Text, zhandouli_txt)

public Q_SLOTS:
    /// A list that is too short throws at the first line that it cannot fill.
    void init(const Veltor::bd& general, const std::vector<int>& pros);

    // These write the values into the pattern `txt_value`, and grey the line unless `value` is above 0.
    void setText(engine::Text* textfield, const QString& txt_value, int value);
    void setText(engine::Text* textfield, const QString& txt_value, int value, int value2);
    void setText2(engine::Text* textfield, const QString& txt_value, int value);
    /// A line that is not grey has the colour of the heading that it lies in.
    void setColor(engine::Text* textfield, bool isgray);

private:
    /// Greys the five attributes that nothing raises above his own.
    void greyUnraised(const Excel::sheet0_RowData& row, const std::vector<int>& pros);
};

} // namespace HX
