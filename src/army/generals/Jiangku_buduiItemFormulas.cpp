// A general's attributes as the screens show them.

#include "army/generals/Jiangku_buduiItem.h"
#include "army/troops/BuduiItem.h"
#include "defs/GeneralSlots.h"
#include "shell/Screen.h"
#include "shell/rw/Util.h"
#include "tables/Items.h"
#include "tables/Skills.h"

namespace HX {
namespace {

using Excel::SkillColumn;

/// Read whatever the wearer's star and kind. They are not quite the columns that count for combat power.
constexpr std::array shownBonusColumns{25, 26, 27, 28, 29, 32, 33, 34};
/// The column of the generals table that holds force; the other four attributes follow.
constexpr int forceColumn = 4;

/// Adds to each attribute from force to charm what `bonusIn` finds in its column of the skills table.
void addByColumn(std::vector<int>& pros, const std::function<int(int column)>& bonusIn) {
    // Relies on the skills table having these five columns in the order of `Pro`: `Force` is 0, so
    // charm, at 4, is read four columns after force. Speed, at 5, is not touched. A list of fewer
    // than five entries makes `at` throw.
    for (int pro = Jiangku_buduiItem::Force; pro <= Jiangku_buduiItem::Charm; ++pro)
        pros.at(pro) += bonusIn(qToUnderlying(SkillColumn::Force) + pro);
}

std::vector<int> withSkills(std::vector<int> pros, const std::vector<int>& skills) {
    addByColumn(pros, [&](int column) { return Account::skillcore_countof2(skills, column); });
    return pros;
}

// Goes by the star alone and not by the copies in `num`: for star 5, stages with an `index` of 4
// and 5 count and one with 6 does not.
std::vector<int> skillsUpTo(int star, const std::vector<Veltor::st>& stages) {
    std::vector<int> skills;
    for (const Veltor::st& stage : stages) {
        if (stage.index <= star)
            skills.push_back(stage.skillid);
    }
    return skills;
}

void addItem(std::vector<int>& pros, const Excel::ItemRow& item) {
    for (const int column : shownBonusColumns) {
        // A filled cell holds the attribute's number and then the amount. If the number is two
        // above `Attribute::Force` and the amount is 15, entry 2, politics, grows by 15. Empty
        // cells and attributes numbered above `Speed` are passed over.
        const std::vector<int> bonus = RW::Util::stringArrayToIntArray(item.GetValue<QString>(column));
        if (!bonus.empty() && bonus.front() <= qToUnderlying(Attribute::Speed))
            base::at(pros, bonus.front() - qToUnderlying(Attribute::Force)) += base::at(bonus, 1);
    }
}

} // namespace

int Jiangku_buduiItem::proOf(const Veltor::bd& general, int index) {
    PATCHABLE_STATIC_R(int, general, index);
    // Each step only adds to the list it is given, so their order does not change the sum.
    // `proOfzbs` has to be the innermost, because it creates the list at its full size.
    const std::vector<int> bonuses =
        proOfjdskills(proOfMythzbs(general, prosOfGearAndSkills(general)), general.jdskills);
    // Only the star skills count towards the percentage; `jdskills` enter the sum above but not
    // this raise.
    const int percent = 100 + allproPreOfskills(general.maxStar, Veltor::stagesOf(general));
    // The raise covers the base value and the bonuses together. A base of 80, a bonus of 25 and a
    // raise of 10 give 110 * 105 / 100 = 115: dividing last keeps the precision, and the remaining
    // half is cut off.
    return percent * (BuduiItem::rowDataOf(general.index).GetValue<int>(forceColumn + index) + bonuses.at(index)) / 100;
}

std::vector<int> Jiangku_buduiItem::prosOfGearAndSkills(const Veltor::bd& general) {
    return proOfskills(proOfzbs(Veltor::gearOf(general)), general.maxStar, Veltor::stagesOf(general));
}

std::vector<int> Jiangku_buduiItem::proOfzbs(const std::vector<Veltor::zb>& zbs) {
    PATCHABLE_STATIC_R(std::vector<int>, zbs);
    // Six zeros, so a general without gear still yields a list that the later steps can index.
    std::vector<int> pros(ProCount);
    for (const Veltor::zb& piece : zbs) {
        // A piece names up to three items. A number below 1 stands for none and must not reach the
        // table.
        for (const int item : {piece.index, piece.index_2, piece.index_3}) {
            if (item >= 1)
                addItem(pros, Excel::Items::row(item));
        }
    }
    return pros;
}

std::vector<int> Jiangku_buduiItem::proOfskills(std::vector<int> pros, int maxstar,
                                                const std::vector<Veltor::st>& sts) {
    PATCHABLE_STATIC_R(std::vector<int>, pros, maxstar, sts);
    return withSkills(std::move(pros), skillsUpTo(maxstar, sts));
}

std::vector<int> Jiangku_buduiItem::proOfjdskills(std::vector<int> pros, const std::vector<int>& jdskills) {
    PATCHABLE_STATIC_R(std::vector<int>, pros, jdskills);
    return withSkills(std::move(pros), jdskills);
}

std::vector<int> Jiangku_buduiItem::proOfMythzbs(const Veltor::bd& general, std::vector<int> pros) {
    PATCHABLE_STATIC_R(std::vector<int>, general, pros);
    // Goes through all beasts of the player, whoever the general is; what each one gives him is
    // worked out per beast and column.
    for (const Veltor::mythzb& beast : account()->playermythzbs())
        addByColumn(pros, [&](int column) { return proOfMythzb(general, beast, column); });
    return pros;
}

int Jiangku_buduiItem::proOfMythzb(const Veltor::bd& general, const Veltor::mythzb& zb, int index) {
    PATCHABLE_STATIC_R(int, general, zb, index);
    return Account::MythzbCore_countof(general, zb, index, static_cast<int>(account()->playermythzbs().size()));
}

int Jiangku_buduiItem::allproPreOfskills(int maxstar, const std::vector<Veltor::st>& sts) {
    PATCHABLE_STATIC_R(int, maxstar, sts);
    // Uses the same stages as `proOfskills`. The result is the raise alone, such as 10, and
    // `proOf` adds the 100.
    return Account::skillcore_countof2(skillsUpTo(maxstar, sts), qToUnderlying(SkillColumn::AllAttributes));
}

int Jiangku_buduiItem::totalStar(const Veltor::bd& general) {
    PATCHABLE_STATIC_R(int, general);
    int copies = 0;
    // The lowest stage counts too, although it has no skill line on the card: stages with 2, 1 and
    // 0 copies give 3.
    for (const Veltor::st& stage : Veltor::stagesOf(general))
        copies += stage.num;
    return copies;
}

} // namespace HX
