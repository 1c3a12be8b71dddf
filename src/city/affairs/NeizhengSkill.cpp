/*
 * Keeps the six policy rows in step with the account. Each level event has a handler that reads
 * the level and remaining time of one policy and passes them to `showPolicy`, which redraws the
 * row and then the count of running upgrades. That count is taken from the rows' finish buttons,
 * not from the account, so the buttons must be set first.
 */
#include "city/affairs/NeizhengSkill.h"

#include "city/affairs/NeizhengItem.h"
#include "city/queues/Queues.h"
#include "shell/Screen.h"
#include "shell/dialogs/Comfirm_cacle_MSG.h"

namespace HX {

void NeizhengSkill::start() {
    PATCHABLE();
    static constexpr std::pair<const char*, void (NeizhengSkill::*)()> handlers[] = {
        {"onZhanbei_jinqian_levelChanged", &NeizhengSkill::onZhanbei_jinqian_levelChanged},
        {"onZhanbei_liangshi_levelChanged", &NeizhengSkill::onZhanbei_liangshi_levelChanged},
        {"onZhanbei_tiekuang_levelChanged", &NeizhengSkill::onZhanbei_tiekuang_levelChanged},
        {"onQianghua_liangshi_levelChanged", &NeizhengSkill::onQianghua_liangshi_levelChanged},
        {"onQianghua_tiekuang_levelChanged", &NeizhengSkill::onQianghua_tiekuang_levelChanged},
        {"onQianghua_zhaoJian_levelChanged", &NeizhengSkill::onQianghua_zhaoJian_levelChanged},
    };
    // One string names both the event and the slot that answers it, so the table's names must
    // match the slots' exactly.
    for (const auto& [event, handler] : handlers)
        Veltor::Event::registerOut(event, this, event);
    // Events report later changes, so each handler runs once here to show the present state. The
    // count is refreshed after each row and is final only after the last, when all six finish
    // buttons have been set.
    for (const auto& [event, handler] : handlers)
        (this->*handler)();
}

void NeizhengSkill::onZhanbei_jinqian_levelChanged() {
    PATCHABLE();
    showPolicy(*zhanbei_jinqian, account()->zhanbei_jinqian_level, account()->zhanbei_jinqian_time);
}

void NeizhengSkill::onZhanbei_liangshi_levelChanged() {
    PATCHABLE();
    showPolicy(*zhanbei_liangshi, account()->zhanbei_liangshi_level, account()->zhanbei_liangshi_time);
}

void NeizhengSkill::onZhanbei_tiekuang_levelChanged() {
    PATCHABLE();
    showPolicy(*zhanbei_tiekuang, account()->zhanbei_tiekuang_level, account()->zhanbei_tiekuang_time);
}

void NeizhengSkill::onQianghua_liangshi_levelChanged() {
    PATCHABLE();
    showPolicy(*qianghua_liangshi, account()->qianghua_liangshi_level, account()->qianghua_liangshi_time);
}

void NeizhengSkill::onQianghua_tiekuang_levelChanged() {
    PATCHABLE();
    showPolicy(*qianghua_tiekuang, account()->qianghua_tiekuang_level, account()->qianghua_tiekuang_time);
}

void NeizhengSkill::onQianghua_zhaoJian_levelChanged() {
    PATCHABLE();
    showPolicy(*qianghua_zhaoJian, account()->qianghua_zhaoJian_level, account()->qianghua_zhaoJian_time);
}

void NeizhengSkill::update_upgrades_txt() {
    PATCHABLE();
    const std::array rows{zhanbei_liangshi,  zhanbei_tiekuang,  zhanbei_jinqian,
                          qianghua_zhaoJian, qianghua_tiekuang, qianghua_liangshi};
    const auto running = std::ranges::count_if(rows, [](const auto& row) { return row->complete_btn->isActive(); });
    upgrades_txt->setText(upgradeTeamsText(static_cast<int>(running)));
}

// The level goes first because `setTime` reads it from the row. With 90 seconds left the finish
// button shows and the upgrade button hides; at 0 or below it is the reverse.
void NeizhengSkill::showPolicy(NeizhengItem& row, int level, int secondsLeft) {
    row.setLevel(level);
    row.setTime(secondsLeft);
    row.complete_btn->setActive(secondsLeft > 0);
    row.upgrate_btn->setActive(secondsLeft <= 0);
    update_upgrades_txt();
}

} // namespace HX

#include "moc_NeizhengSkill.cpp"
