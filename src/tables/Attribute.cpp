/*
 * Looks up an attribute's label by its distance from `Force`, so the names must keep the enum's
 * order without gaps: `ArmourBreak` is 19 and takes index 18, "破甲%+".
 */
#include "tables/Attribute.h"

#include "base/Error.h"

#include <array>

QString nameOf(Attribute attribute) {
    static constexpr std::array names{
        "武力+",     "智力+",      "政治+",  "统率+",      "魅力+",      "速度+",      "兵力%+",    "攻击%+",
        "防御%+",    "克弓%+",     "克枪%+", "克盾%+",     "克骑%+",     "额外伤害%+", "全系攻%+",  "本系攻%+",
        "全系防%+",  "本系防%+",   "破甲%+", "反击%+",     "反击程度%+", "攻击恢复%+", "全系兵%+",  "本系兵%+",
        "2次攻击%+", "双倍攻击%+", "回避%+", "招降概率%+", "本系速度+",  "全系速度+",  "内政效果%+"};
    return base::at(names, qToUnderlying(attribute) - qToUnderlying(Attribute::Force));
}
