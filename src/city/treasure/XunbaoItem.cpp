/*
 * Fills one square of the treasure board from a reward record: its text, its icon and, for the
 * board with VIP bonuses, the level at which the reward doubles. The icon is chosen by looking for
 * known words in the text, and init_2 falls back on the bag's sprites by item id. Both ways of
 * filling end in the same helper, which also clears the marker.
 */
#include "city/treasure/XunbaoItem.h"

#include "city/welfare/FuliManage.h"
#include "items/bag/BagManage.h"
#include "shell/Screen.h"
#include "tables/ItemId.h"

namespace HX {
namespace {

/// The sprite of the first word that `text` contains.
std::optional<engine::Sprite> spriteByWord(const QString& text,
                                           std::initializer_list<std::pair<const char*, engine::Sprite>> words) {
    // The order of the list decides, not the place in the text: if a text holds two of the words,
    // the pair listed first wins.
    const auto found = std::ranges::find_if(words, [&](const auto& word) { return text.contains(word.first); });
    return found == words.end() ? std::nullopt : std::optional(found->second);
}

/// The board knows two of the bag's sprite lists; an item outside them has no icon.
engine::Sprite spriteOfItem(int item) {
    // Gold boxes begin at entry 16 of their sprite list, so the one at offset 2 reads entry 18.
    constexpr int firstGoldBoxEntry = 16;
    const auto bag = engine::find<BagManage>();
    if (item >= ItemId::GoldBoxes.first)
        return bag->logo_sprites_3.value(ItemId::GoldBoxes.offsetOf(item) + firstGoldBoxEntry);
    // A positive id that comes before the shards has a negative offset and takes the first sprite.
    // Zero or less gives an empty sprite.
    return item > 0 ? bag->logo_sprites.value(std::max(0, ItemId::Shards.offsetOf(item))) : engine::Sprite();
}

} // namespace

bool XunbaoItem::isSelect() const {
    PATCHABLE_R(bool);
    return select_image->isActive();
}

void XunbaoItem::setSelect(bool hasMarker) {
    PATCHABLE(hasMarker);
    select_image->setActive(hasMarker);
}

void XunbaoItem::init_2(const Veltor::mail& reward) {
    PATCHABLE(reward);
    logo_image->setSprite({});
    const auto sprite = spriteByWord(
        reward.content,
        {{"黄金", huangjing_logo}, {"白银", baiyi_logo}, {"钱粮矿", jianqing_logo}, {"五星武将", star5_logo}});
    // The bag is looked up only for a text that names no reward of its own.
    fill(reward.content, sprite ? *sprite : spriteOfItem(reward.data));
    // For these rewards the record's valibDate field carries the VIP level.
    const int doublingLevel = reward.valibDate;
    cotent_2->setText(base::format("V{0} 双倍", doublingLevel));
    // Reaching the level exactly is enough: for V3, a player of level 3 sees green and one of
    // level 2 red.
    cotent_2->setColor(FuliManage::vip_level() < doublingLevel ? Qt::red : Qt::green);
}

void XunbaoItem::init(const Veltor::mail& reward) {
    PATCHABLE(reward);
    const auto sprite = spriteByWord(reward.content, {{"黄金", huangjing_logo},
                                                      {"白银", baiyi_logo},
                                                      {"金钱", jianqing_logo},
                                                      {"铁矿", jianqing_logo},
                                                      {"粮食", jianqing_logo},
                                                      {"三星武将", star3_logo},
                                                      {"四星武将", star4_logo},
                                                      {"五星武将", star5_logo}});
    // This way of filling does not read the item id, so a text without a known word gets no icon.
    fill(reward.content, sprite.value_or(engine::Sprite()));
    // Clears the bonus line that an earlier init_2 may have left on the square.
    cotent_2->setText({});
}

void XunbaoItem::fill(const QString& text, const engine::Sprite& sprite) {
    content->setText(text);
    logo_image->setSprite(sprite);
    // An empty sprite hides the image, and the next fill with a real one shows it again.
    logo_image->setActive(!sprite.isEmpty());
    // The marker goes with every fill, so whoever fills the board has to set it again afterwards.
    setSelect(false);
}

} // namespace HX

#include "moc_XunbaoItem.cpp"
