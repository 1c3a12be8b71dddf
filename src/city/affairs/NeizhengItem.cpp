/*
 * Shows one policy row and sends the player's upgrade, finish and selection requests for it.
 * `start` fills in the fixed texts and connects the buttons, while `NeizhengSkill` supplies the
 * level and the remaining time. The level is kept nowhere but in its label, so `setLevel` has to
 * run before `setTime`, which reads it back.
 */
#include "city/affairs/NeizhengItem.h"

#include "city/queues/Queues.h"
#include "shell/Screen.h"
#include "shell/rw/Util.h"
#include "tables/Policies.h"

namespace HX {
namespace {

/// The policies up to this one prepare for war; those after it strengthen.
constexpr int lastWarPolicy = 3;
/// What is selected to leave a group without a policy.
constexpr int noWarPolicy = 0;
constexpr int noStrengtheningPolicy = 7;

QString buildingDemand(Excel::PolicyBuilding building, int level) {
    switch (building) {
    case Excel::PolicyBuilding::MainCity: return demandText("主城", level, account()->zhucheng_level);
    case Excel::PolicyBuilding::IronWorks: return demandText("炼铁", level, account()->liantie_level);
    case Excel::PolicyBuilding::Agriculture: return demandText("农业", level, account()->nongye_level);
    }
    return {};
}

} // namespace

int NeizhengItem::index() const {
    PATCHABLE_R(int);
    return QueueItem::index();
}

void NeizhengItem::setIsuse(bool isInUse) {
    PATCHABLE(isInUse);
    QueueItem::setIsuse(isInUse);
}

void NeizhengItem::start() {
    PATCHABLE();
    const Excel::PolicyRow& policy = Excel::Policies::row(index());
    nz_name_txt->setText(policy.name());
    nz_desc_txt->setText(policy.description());
    setIsuse(isSelect());

    Veltor::Event::registerOut("onNeizheng_qianghua_isuseChanged", this, "onNeizheng_qianghua_isuseChanged");
    upgrate_btn->onClick.add(this, [this] { requests().upgrade_neizheng_skill(index()); });
    complete_btn->onClick.add(this, [this] {
        // The request may be sent well after this click, so the callback holds a `Ref` to the row
        // and asks for its index only then.
        confirmPaidFinish(level(), [row = base::Ref(this)] { requests().complete_neizheng_skill(row->index()); });
    });
    select_btn->onClick.add(this, &NeizhengItem::toggleSelection);
}

// Parses the label that `setLevel` writes: "LV 12/50" gives 12. The pattern and that format must
// change together.
int NeizhengItem::level() const {
    PATCHABLE_R(int);
    return base::parseInt(RW::Util::get(level_txt->text(), R"(LV (\d+))", 1));
}

// At level 12 the row shows a 12% bonus and asks for the building at level 13, but the money is
// looked up under the current level, 12.
void NeizhengItem::setLevel(int level) {
    PATCHABLE(level);
    const Excel::PolicyRow& policy = Excel::Policies::row(index());
    level_txt->setText(base::format("LV {0}/50", level));
    jili_txt->setText(base::format("{0}%", level));
    desc2_txt->setText(base::format("升级条件：{0} {1}", buildingDemand(policy.requiredBuilding(), level + 1),
                                    demandText("金钱", policy.moneyCost(level), account()->jinqian)));
}

void NeizhengItem::setTime(int seconds) {
    PATCHABLE(seconds);
    m_secondsLeft = seconds;
    showTime(seconds, upgradeSpan(level()));
}

bool NeizhengItem::isSelect() const {
    PATCHABLE_R(bool);
    return account()->neizheng_qianghua_isuse == index() || account()->neizheng_zhanbei_isuse == index();
}

void NeizhengItem::onNeizheng_qianghua_isuseChanged() {
    PATCHABLE();
    setIsuse(isSelect());
}

void NeizhengItem::toggleSelection() {
    // Tapping selected row 2 sends 0 and selected row 5 sends 7; an unselected row sends its own
    // index. The row's look waits for the change event.
    const int none = index() <= lastWarPolicy ? noWarPolicy : noStrengtheningPolicy;
    requests().select_neizheng_skill_use(isSelect() ? none : index());
}

} // namespace HX

#include "moc_NeizhengItem.cpp"
