#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"
#include "tables/Skills.h"

/// The bonuses that a skill's row lists: X(name, column of the skills table, text, colour while the skill is unlocked).
/// Each has a line `<name>_go`, and a property `<name>` that draws the line, or hides it for an amount below 1.
// clang-format off
#define SKILL_BONUSES(X)                                                                                               \
    X(wuli,                  Force,           "武力+{0}",            Qt::green)                                        \
    X(zhili,                 Intelligence,    "智力+{0}",            Qt::green)                                        \
    X(zhengzhi,              Politics,        "政治+{0}",            Qt::green)                                        \
    X(tonglu,                Leadership,      "统率+{0}",            Qt::green)                                        \
    X(meili,                 Charm,           "魅力+{0}",            Qt::green)                                        \
    X(attackPre,             Attack,          "攻击+{0}%",           skill_color)                                      \
    X(bingPre,               Troops,          "兵力+{0}%",           skill_color)                                      \
    X(defendPre,             Defence,         "防御+{0}%",           skill_color)                                      \
    X(allproPre,             AllAttributes,   "全属性+{0}%",         Qt::green)                                        \
    X(attackPre_Bybingzhong, TypeAttack,      "本系攻击+{0}%",       skill_color)                                      \
    X(defendPre_Bybingzhong, TypeDefence,     "本系防御+{0}% ",      skill_color)                                      \
    X(bingPre_Bybingzhong,   TypeTroops,      "本系兵力+{0}% ",      skill_color)                                      \
    X(attackPre_all,         ArmyAttack,      "全体攻击+{0}% ",      skill_color)                                      \
    X(defendPre_all,         ArmyDefence,     "全体防御+{0}% ",      skill_color)                                      \
    X(bingPre_all,           ArmyTroops,      "全体兵力+{0}% ",      skill_color)                                      \
    X(xibingPre,             Recovery,        "攻击后回复兵力+{0}%", skill_color)                                      \
    X(neizhengPre,           InternalAffairs, "内政效果+{0}%",       skill_color)                                      \
    X(ci2AttackPre,          SecondAttack,    "2次攻击几率+{0}%",    skill_color)                                      \
    X(zhaoJiangPre,          Recruiting,      "招降将领几率+{0}%",   skill_color)                                      \
    X(fanjijilu,             CounterChance,   "反击几率+{0}%",       skill_color)                                      \
    X(fanjichengdu,          CounterStrength, "反击程度+{0}%",       skill_color)                                      \
    X(bei2AttackPre,         DoubleAttack,    "双倍攻击几率+{0}%",   skill_color)                                      \
    X(huibiPre,              Dodge,           "回避几率+{0}%",       skill_color)                                      \
    X(eWaiShanghai,          ExtraDamage,     "额外伤害+{0}%",       skill_color)                                      \
    X(pojia,                 ArmourBreak,     "破甲+{0}%",           skill_color)                                      \
    X(aQibing_AttackPre,     AgainstCavalry,  "克制骑兵，攻击+{0}%", skill_color)                                      \
    X(aQiangbing_AttackPre,  AgainstSpear,    "克制枪兵，攻击+{0}%", skill_color)                                      \
    X(aGongbing_AttackPre,   AgainstBow,      "克制弓兵，攻击+{0}%", skill_color)                                      \
    X(aDaodunbing_AttackPre, AgainstShield,   "克制刀兵，攻击+{0}%", skill_color)

#define DECLARE_BONUS(name, column, text, color)                                                                       \
    SCENE_REF(engine::SceneObject, name##_go)                                                                          \
    Q_PROPERTY(int name READ writeOnly WRITE set_##name)                                                               \
    void set_##name(int amount);
// clang-format on

namespace HX {

/// One skill in a general's detail: its name, its condition and a line for each bonus that it gives.
class SkillItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The row's body, which an empty skill slot hides.
    SCENE_REF(engine::SceneObject, container)
    SCENE_REF(engine::Text, name_txt)
    SCENE_REF(engine::Text, name2_txt)
    SCENE_VALUE(QColor, skill_color)
    SCRIPT_FIELD(Excel::sheet7_RowData, rowdata)
    SKILL_BONUSES(DECLARE_BONUS)
    SCENE_REF(engine::SceneObject, isFirst_go)
    Q_PROPERTY(bool isFirst READ writeOnly WRITE set_isFirst)

public:
    void set_isFirst(bool isFirst);

public Q_SLOTS:
    /// "（条件：前军，中军）"; empty for a skill that works anywhere.
    static QString valibPosition_string(const std::vector<int>& positions);

    /// `isactive` says whether the general has reached the star that unlocks the skill.
    void init(bool isactive, const Veltor::st& st);
    void clear();
    void setColor(bool isactive);

private:
    static int writeOnly() { return 0; }
};

} // namespace HX

#undef DECLARE_BONUS
