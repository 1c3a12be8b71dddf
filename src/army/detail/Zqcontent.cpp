/*
 * Writes the mount's name and one line per skill into three fixed texts. init first resets them
 * all, so a general without a mount keeps the question marks and empty lines.
 */
#include "army/detail/Zqcontent.h"

#include "base/Text.h"
#include "tables/Items.h"

namespace HX {

const Excel::MountSkillRow& Zqcontent::rowDataOf(int index) {
    PATCHABLE_STATIC_R(const Excel::MountSkillRow&, index);
    return Excel::MountSkills::row(index);
}

void Zqcontent::init(const Veltor::bd& general, const std::vector<int>& pros) {
    PATCHABLE(general, pros);
    const std::array lines{zqskill_1_txt, zqskill_2_txt, zqskill_3_txt};
    zqname_txt->setText("???");
    for (const auto& line : lines)
        line->setText({});
    if (general.jlzq.index <= ItemId::None)
        return;

    const Excel::ItemRow& mount = Excel::Items::row(general.jlzq.index);
    zqname_txt->setText(mount.name());
    // The skills fill the lines from the top in the order of the item's row.
    for (int place = 0; const int number : mount.mountSkills()) {
        const Excel::MountSkillRow& skill = rowDataOf(number);
        // at throws std::out_of_range past the third line, so a mount's row may list three skills
        // at most.
        const auto& line = lines.at(place++);
        line->setText(base::format("{0}:{1}", skill.name(), skill.description()));
        line->show();
    }
}

} // namespace HX

#include "moc_Zqcontent.cpp"
