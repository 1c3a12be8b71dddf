/*
 * Fills the attribute tab from the server's list by walking a constant table whose line positions
 * are the list's indices. init writes each line through a setText overload, which also colours it
 * by whether its first value is above 0. The five innate attributes then get a second colouring
 * from greyUnraised, which compares them with the generals table instead. Combat power has no line
 * in the table and is written last.
 */
#include "army/detail/ProcontentControl.h"

#include "base/Text.h"
#include "tables/Generals.h"

namespace HX {
namespace {

using Tab = ProcontentControl;
using Excel::GeneralRow;

/// The line of one entry of the server's list.
struct Line {
    // A pointer to member, so that one constant table serves whichever tab is being filled.
    base::Ref<engine::Text> Tab::*text;
    const char* pattern;
    /// His value in the generals table, which the entry follows in brackets.
    int (GeneralRow::*innate)() const = nullptr;
    /// Another entry, which follows this one in brackets.
    std::optional<int> bracketed{};
};

/// In the order of the entries.
constexpr std::array lines{
    Line{&Tab::wuli_txt, "武力:{0}({1})", &GeneralRow::force},
    Line{&Tab::zhili_txt, "智力:{0}({1})", &GeneralRow::intelligence},
    Line{&Tab::zhengzhi_txt, "政治:{0}({1})", &GeneralRow::politics},
    Line{&Tab::tonglu_txt, "统率:{0}({1})", &GeneralRow::leadership},
    Line{&Tab::meili_txt, "魅力:{0}({1})", &GeneralRow::charm},
    Line{&Tab::speed_txt, "速度:{0}"},
    Line{&Tab::allpro_txt, "全属性%+{0}"},
    Line{&Tab::attack_txt, "攻击+{0}"},
    Line{.text = &Tab::attackPre_txt, .pattern = "攻击%+{0}({1})", .bracketed = 37},
    Line{&Tab::defend_txt, "防御+{0}"},
    Line{.text = &Tab::defendPre_txt, .pattern = "防御%+{0}({1})", .bracketed = 38},
    Line{.text = &Tab::bingPre_txt, .pattern = "兵力%+{0}({1})", .bracketed = 39},
    Line{&Tab::attackPre_all_txt, "全系攻击%+{0}"},
    Line{&Tab::defendPre_all_txt, "全系防御%+{0}"},
    Line{&Tab::bingPre_all_txt, "全系兵力%+{0}"},
    Line{&Tab::attackPre_Bybingzhong_txt, "本系攻击%+{0}"},
    Line{&Tab::defendPre_Bybingzhong_txt, "本系防御%+{0}"},
    Line{&Tab::bingPre_Bybingzhong_txt, "本系兵力%+{0}"},
    Line{&Tab::neizhengPre_txt, "内政效果+{0}"},
    Line{&Tab::zhaoJiangPre_txt, "招将几率%+{0}"},
    Line{&Tab::aGongbing_AttackPre_txt, "克弓兵%+{0}"},
    Line{&Tab::aQiangbing_AttackPre_txt, "克枪兵%+{0}"},
    Line{&Tab::aDaodunbing_AttackPre_txt, "克刀兵%+{0}"},
    Line{&Tab::aQibing_AttackPre_txt, "克骑兵%+{0}"},
    Line{&Tab::eWaiShanghai_txt, "额外伤害+{0}"},
    Line{&Tab::pojia_txt, "破甲+{0}"},
    Line{&Tab::fanjijilu_txt, "反击几率%+{0}"},
    Line{&Tab::fanjichengdu_txt, "反击程度%+{0}"},
    Line{&Tab::xibingPre_txt, "吸兵+{0}"},
    Line{&Tab::ci2AttackPre_txt, "2次攻击%+{0}"},
    Line{&Tab::bei2AttackPre_txt, "2倍攻击%+{0}"},
    Line{&Tab::huibiPre_txt, "回避%+{0}"},
    Line{&Tab::now_attack_txt, "攻击:{0}"},
    Line{&Tab::now_defend_txt, "防御:{0}"},
    Line{&Tab::now_bing_txt, "兵力:{0}"},
    Line{&Tab::speed_bybingzhong_txt, "本系速度+{0}"},
    Line{&Tab::speed_all_txt, "全系速度+{0}"},
};

// The position of speed_txt in `lines`, directly after the five innate attributes; it has to move
// with that line.
constexpr int speedEntry = 5;
// The highest index read. Entries 37 to 39 appear only in brackets, behind entries 8, 10 and 11.
constexpr int combatPowerEntry = 40;

} // namespace

void ProcontentControl::init(const Veltor::bd& general, const std::vector<int>& pros) {
    PATCHABLE(general, pros);
    const GeneralRow& row = Excel::Generals::row(general.index);
    for (int entry = 0; const Line& line : lines) {
        engine::Text* text = (this->*line.text).get();
        const int value = base::at(pros, entry);
        // Here the table's value comes first and the server's entry goes into the brackets: 80 in
        // the table and 85 from the server read "武力:80(85)". The other lines put the server's
        // entry first.
        if (line.innate)
            setText(text, line.pattern, (row.*line.innate)(), value);
        else if (line.bracketed)
            setText(text, line.pattern, value, base::at(pros, *line.bracketed));
        else
            setText(text, line.pattern, value);
        // Greying has to follow the writing of the five lines, because setText would colour them
        // again for being above 0. Own force 80 with entry 80 turns grey; with entry 85 it keeps
        // its colour.
        if (entry++ == speedEntry) // the attributes are greyed once speed is written
            greyUnraised(row, pros);
    }
    zhandouli_txt->setText(base::format("战斗力:{0}", base::at(pros, combatPowerEntry)));
}

void ProcontentControl::greyUnraised(const GeneralRow& row, const std::vector<int>& pros) {
    for (int entry = 0; const Line& line : lines) {
        // Stops at the first line without an innate value, so the innate lines must stay together
        // at the head of the table.
        if (!line.innate)
            break;
        setColor((this->*line.text).get(), base::at(pros, entry++) <= (row.*line.innate)());
    }
}

void ProcontentControl::setText(engine::Text* textfield, const QString& txt_value, int value) {
    PATCHABLE(textfield, txt_value, value);
    setText2(textfield, txt_value, value);
}

// Only `value` decides the colour; `value2` is just printed. Entry 8 at 0 with entry 37 at 12
// gives a grey "攻击%+0(12)".
void ProcontentControl::setText(engine::Text* textfield, const QString& txt_value, int value, int value2) {
    PATCHABLE(textfield, txt_value, value, value2);
    base::Ref(textfield)->setText(base::format(txt_value, value, value2));
    setColor(textfield, value <= 0);
}

void ProcontentControl::setText2(engine::Text* textfield, const QString& txt_value, int value) {
    PATCHABLE(textfield, txt_value, value);
    base::Ref(textfield)->setText(base::format(txt_value, value));
    setColor(textfield, value <= 0);
}

void ProcontentControl::setColor(engine::Text* textfield, bool isgray) {
    PATCHABLE(textfield, isgray);
    const base::Ref line(textfield);
    // The colour is read from the parent, since the line's own may still be grey from an earlier
    // general. The parent object therefore needs a Text of its own.
    line->setColor(isgray ? Qt::darkGray : line->parentObject()->get<engine::Text>()->color());
}

} // namespace HX

#include "moc_ProcontentControl.cpp"
