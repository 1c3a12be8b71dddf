/*
 * Draws one skill row from a stage record and the skills table. init clears the row, hides it for
 * an empty slot, and otherwise writes the names, the colours and the bonuses in turn. Setters,
 * clearing and painting are all expanded from SKILL_BONUSES, so a bonus added there reaches each
 * of these steps.
 */
#include "army/detail/SkillItem.h"

#include "base/Text.h"

namespace HX {
namespace {

void showBonus(engine::SceneObject& line, const char* text, int amount) {
    line.setActive(amount > 0);
    if (amount > 0)
        line.inChildren<engine::Text>()->setText(base::format(text, amount));
}

} // namespace

// Stamps out one setter per bonus. `column` and `color` go unused here, but every macro handed to
// SKILL_BONUSES must accept all four arguments.
#define DEFINE_BONUS(name, column, text, color)                                                                        \
    void SkillItem::set_##name(int amount) {                                                                           \
        PATCHABLE(amount);                                                                                             \
        showBonus(*name##_go, text, amount);                                                                           \
    }
SKILL_BONUSES(DEFINE_BONUS)

void SkillItem::set_isFirst(bool isFirst) {
    PATCHABLE(isFirst);
    isFirst_go->setActive(isFirst);
}

QString SkillItem::valibPosition_string(const std::vector<int>& positions) {
    PATCHABLE_STATIC_R(QString, positions);
    // Without this, a skill with no condition would show empty brackets.
    if (positions.empty())
        return {};
    QStringList names;
    // Positions count from 1 in the order of these names, and that order also rules the text: {2,
    // 1, 1} gives "（条件：前军，中军）", without a repeat.
    for (int position = 1; const char* name : {"前军", "中军", "后军"}) {
        if (std::ranges::count(positions, position++) > 0)
            names.append(name);
    }
    return base::format("（条件：{0}）", names.join("，"));
}

void SkillItem::init(bool isactive, const Veltor::st& st) {
    PATCHABLE(isactive, st);
    clear();
    container->setActive(st.skillid > 0);
    // For an empty slot, rowdata and the names keep what the previous skill left; the hidden
    // container covers them.
    if (st.skillid <= 0)
        return;

    rowdata = Excel::Skills::row(st.skillid);
    object().setName(base::format("{0}_{1}", st.index, rowdata.name()));
    name_txt->setText(base::format("{0} {1}", rowdata.name(), rowdata.sparesOwner() ? "，自身无效" : ""));
    // An unlocked skill shows where it works; a locked one shows its name and the star that it
    // needs.
    name2_txt->setText(isactive ? valibPosition_string(rowdata.positions())
                                : base::format("{0}({1}星解锁)", rowdata.name(), st.index));
    setColor(isactive);
#define SHOW_BONUS(name, column, text, color) set_##name(rowdata.bonus(Excel::SkillColumn::column));
    SKILL_BONUSES(SHOW_BONUS)
    set_isFirst(rowdata.isMarkedFirst());
}

void SkillItem::clear() {
    PATCHABLE();
#define CLEAR_BONUS(name, column, text, color) set_##name(0);
    SKILL_BONUSES(CLEAR_BONUS)
    set_isFirst(false);
}

void SkillItem::setColor(bool isactive) {
    PATCHABLE(isactive);
    const auto paint = [&](const engine::SceneObject& line, const QColor& color) {
        line.inChildren<engine::Text>()->setColor(isactive ? color : Qt::darkGray);
    };
// Hidden lines are painted too, so the colours do not depend on the amounts. `skill_color` in the
// list is a member, so this expansion has to stand inside the class.
#define PAINT_BONUS(name, column, text, color) paint(*name##_go, color);
    SKILL_BONUSES(PAINT_BONUS)
    paint(*isFirst_go, skill_color);
}

} // namespace HX

#include "moc_SkillItem.cpp"
