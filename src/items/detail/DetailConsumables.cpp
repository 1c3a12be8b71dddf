/*
 * Gives shards, experience books, star souls and mending stones their actions. Books and souls
 * pass through the general picker and then the quantity picker, whose confirmation sends the
 * request; shards need only a quantity, and stones are sent straight from their buttons. For
 * souls, the quantity picker itself holds the upgrade mode: the picture on its extra button
 * decides chance, bound and title, and the star that is sent is read back from the title.
 */
#include "army/detail/SkillPlane.h"
#include "army/troops/BuduiItem.h"
#include "items/bag/BagManage.h"
#include "items/detail/DetailBagitemManage.h"
#include "shell/Screen.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "shell/reroll/RefeshNZJS.h"
#include "shell/rw/Util.h"
#include "tables/Generals.h"

namespace HX {
namespace {

constexpr int lowestShardStar = 3;
constexpr int shardsPerStar = 10;
constexpr int mostSummons = 10;

constexpr int mostBooks = 5;
/// In tens of thousands.
constexpr int experiencePerBook = 30;

constexpr int stonesPerHighRoll = 10;

/// A star upgrade that star souls make likelier.
struct SoulMode {
    /// Its place in the hub's `btn_sprites`.
    int sprite;
    // The star the skill has now; it also selects the base chance.
    int fromStar;
    int percentPerSoul;
    const char* title;
};

constexpr SoulMode toSixStars{0, 5, 5, "{0} 5星升6星 成功率{1}%"};
constexpr SoulMode toSevenStars{1, 6, 2, "{0} 6星升7星 成功率{1}%"};

/// The picture on the quantity picker's extra button is the one record of the mode.
const SoulMode& currentMode() {
    // Any picture whose name lacks "升7" counts as the way to six stars, so the names behind
    // `btn_sprites` must keep this difference.
    return hub()->numSelect->other_btn->sprite().contains("升7") ? toSevenStars : toSixStars;
}

void setMode(const SoulMode& mode) {
    hub()->numSelect->other_btn->setSprite(base::at(hub()->btn_sprites, mode.sprite));
}

int baseChance(const SoulMode& mode) {
    return SkillPlane::upgradeStarSucced(mode.fromStar);
}

/// The last soul may take the chance beyond 100%.
int mostSouls(int owned) {
    const SoulMode& mode = currentMode();
    // The division rounds down and the added 1 covers the remainder. With a base of 62% and 5% per
    // soul, 38 / 5 gives 7, which reaches 97%, and the eighth soul makes it 102%.
    return std::min(owned, (100 - baseChance(mode)) / mode.percentPerSoul + 1);
}

/// Whether the skill of a star is ready for the star above.
bool isRipe(const Veltor::st& skill) {
    constexpr int fullNum = 6;
    constexpr int fullLevel = 100;
    // Both conditions must hold: a full `num` at level 99 is not enough.
    return skill.num >= fullNum && skill.level >= fullLevel;
}

const QString& nameOf(const Veltor::bd& general) {
    return BuduiItem::rowDataOf(general.index).name();
}

/// The star that an upgrade starts from, as the quantity picker's title names it: 5 in "5星升6星".
int fromStarInTitle() {
    // Relies on the wording of the `SoulMode` titles; if that changes, this pattern has to change
    // with it.
    return base::parseInt(RW::Util::get(hub()->numSelect->title_txt->text(), "(\\d+)星升(\\d+)星", 1));
}

void showInQuantityPicker(const Veltor::bd& general) {
    const auto card = hub()->numSelect->buduiItem;
    card->object().show();
    card->initForJK(general);
}

} // namespace

void DetailBagitemManage::zbs_show_123_125() {
    PATCHABLE();
    showNameAndText();
    offer(zhuanhua_btn, [this] { askShards(); });
}

void DetailBagitemManage::zbs_show_131() {
    PATCHABLE();
    showNameAndText();
    offer(use_btn, [this] {
        // Generals already at their highest level are filtered out.
        const auto canLearn = [](const Veltor::bd& general) { return !account()->ismaxlevel(general.index); };
        chooseGeneral(BagManage::bagPanel, this, canLearn, std::bind_front(&DetailBagitemManage::askBooks, this));
    });
}

void DetailBagitemManage::zbs_show_132() {
    PATCHABLE();
    showNameAndText();
    offer(use_btn, [this] {
        // One ripe skill is enough to be listed; which upgrade applies is settled in
        // `askStarSouls`.
        const auto canRise = [](const Veltor::bd& general) { return isRipe(general.st5) || isRipe(general.st6); };
        chooseGeneral(BagManage::bagPanel, this, canRise, std::bind_front(&DetailBagitemManage::askStarSouls, this));
    });
}

void DetailBagitemManage::zbs_show_133() {
    PATCHABLE();
    showNameAndText();
    offer(low_btn, [this] { useStones(1); });
    offer(hight_btn, [this] { useStones(stonesPerHighRoll); });
    if (const auto bag = currentBag()) {
        // With 9 stones listed, the button for ten is shown but cannot be pressed.
        hight_btn->setInteractable(bag->numOf(ItemId::MendingStone) >= stonesPerHighRoll);
    } else {
        // Without a bag panel the stones cannot be counted, so both buttons lose their actions.
        low_btn->onClick.clear();
        hight_btn->onClick.clear();
    }
}

void DetailBagitemManage::askShards() {
    // The star follows from the item's place in the range: offset 1 means star 4 and 40 shards a
    // summon, so 120 shards allow 3.
    const int star = lowestShardStar + ItemId::Shards.offsetOf(data.index);
    const int need = star * shardsPerStar;
    const int most = std::min(mostSummons, base::divide(ownedOnCurrentBag(data.index), need));
    const auto title = [need, numeral = RW::Util::numToChinese(star)](int number) {
        return base::format("召唤{0}武将 X {1}，需要{2}星碎片 X {3}", numeral, number, numeral, number * need);
    };
    askQuantity(most, most, title, [this](int number) {
        object().hide();
        // Sends the number of summons, not of shards.
        requests().zhuanhua_bag(data.index, data.index_2, data.index_3, number);
    });
}

void DetailBagitemManage::askBooks(const Veltor::bd& general) {
    const auto title = [name = nameOf(general)](int number) {
        return base::format("为 {0} 增加经验 {1}W", name, number * experiencePerBook);
    };
    // Only the general's index and name are kept, because the callbacks run after the reference
    // may have ended.
    askQuantity(std::min(mostBooks, data.num), 0, title, [this, reader = general.index](int number) {
        use(data, number, reader);
        openPanel(BagManage::bagPanel);
    });
    showInQuantityPicker(general);
}

void DetailBagitemManage::askStarSouls(const Veltor::bd& general) {
    // Must precede `askQuantity`, whose bound and title depend on the mode. If both skills are
    // ripe, the way to six stars comes first.
    setMode(isRipe(general.st5) ? toSixStars : toSevenStars);
    const auto title = [name = nameOf(general)](int number) {
        const SoulMode& mode = currentMode();
        return base::format(mode.title, name, baseChance(mode) + number * mode.percentPerSoul);
    };
    askQuantity(mostSouls(data.num), 0, title,
                [this, riser = general.index](int number) { use(data, number, riser, fromStarInTitle()); });
    showInQuantityPicker(general);

    const auto picker = hub()->numSelect;
    // Switching makes sense only if both upgrades are possible.
    picker->other_btn->setActive(isRipe(general.st5) && isRipe(general.st6));
    picker->other_btn->onClick.set([this, picker] {
        // Comparing addresses works because `currentMode` returns one of the two constants by
        // reference.
        setMode(&currentMode() == &toSixStars ? toSevenStars : toSixStars);
        // The mode is set before this, since chance and gain per soul differ between the two and
        // move the bound.
        picker->maxNum = mostSouls(data.num);
        // Brought within the new bound, so that no soul is spent beyond a certain success; this rewrites the title.
        picker->setSelectNum(picker->selectNum());
    });
}

void DetailBagitemManage::useStones(int count) {
    hub()->refeshNZJS->continue_btn->setInteractable(false);
    use(data, count);
    object().hide();
}

} // namespace HX
