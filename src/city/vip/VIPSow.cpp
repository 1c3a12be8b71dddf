/*
 * Fills one card's texts once at start, from the level that the object's name holds, not from the
 * player's own level. The title sets his VIP gold against what that level requires, and the bonus
 * lines all derive from the level's effect.
 */
#include "city/vip/VIPSow.h"

#include "shell/Screen.h"
#include "tables/Vip.h"

namespace HX {

QString VIPSow::nameOf(int level) {
    return level <= vip::lastPlainLevel ? base::format("VIP {0}", level)
                                        : base::format("SVIP {0}", level - vip::lastPlainLevel);
}

int VIPSow::vip_Level() const {
    PATCHABLE_R(int);
    return numberInName(*this);
}

int VIPSow::vip_level_effect() const {
    PATCHABLE_R(int);
    return vip::effectOf(vip_Level());
}

void VIPSow::start() {
    PATCHABLE();
    const int level = vip_Level();
    txt_title->setText(base::format("{0}   <size=20><color=#ffffff>{1}/{2}</color></size>", nameOf(level),
                                    account()->vip_huangjin, Excel::VipLevels::row(level).requiredGold()));

    // The star bonus is the effect itself, and the four experience bonuses are ten times it: an
    // effect of 3 shows 3% and 30%.
    const int starBonus = vip_level_effect();
    const int experienceBonus = 10 * starBonus;
    txt_1->setText(base::format("升星加成 {0}%", starBonus));
    txt_2->setText(base::format("城市获得经验加成 {0}%", experienceBonus));
    txt_3->setText(base::format("炼铁获得经验加成 {0}%", experienceBonus));
    txt_4->setText(base::format("农业获得经验加成 {0}%", experienceBonus));
    txt_5->setText(base::format("主公获得经验加成 {0}%", experienceBonus));
}

} // namespace HX

#include "moc_VIPSow.cpp"
