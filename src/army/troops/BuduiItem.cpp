/*
 * Draws a general's card and answers lookups in the generals table. In the battle view, start ties
 * the card to the event named after its object, and onBuiduiChanged shows the current values of
 * that slot. Under jiangkuManage the same kind of event leads to initForJK, which shows the totals
 * instead, or the empty card. Both paths go through the small setters, which scripts can also
 * reach as properties. The portrait depends on m_general and m_star together, so setting either
 * one redraws it.
 */
#include "army/troops/BuduiItem.h"

#include "army/formation/BuduiPosition.h"
#include "army/troops/GeneralLooks.h"
#include "army/troops/GongFang.h"
#include "army/troops/ZhuangbeiItem.h"
#include "shell/Screen.h"

namespace HX {
namespace {

/// A value that the battle has raised above its total stands out.
QColor colorOf(int value, int total) {
    // Only a value above the total turns green: 120 of 100 does, while 100 or 80 stays white.
    return value > total ? Qt::green : Qt::white;
}

} // namespace

// Combat power reads a general's troop type through the lookup, patched or not.
[[maybe_unused]] static const bool formulasUseTheLookup = [] {
    // The hook is set as a side effect of initialising the bool, which serves no other purpose.
    // Removing that variable would remove the hook with it.
    Account::troopTypeOf = [](int general) { return BuduiItem::bingzhongOf(general); };
    return true;
}();

const Excel::sheet0_RowData& BuduiItem::rowDataOf(int jli) {
    PATCHABLE_STATIC_R(const Excel::sheet0_RowData&, jli);
    return Excel::Generals::row(jli);
}

int BuduiItem::bingzhongOf(int jli) {
    PATCHABLE_STATIC_R(int, jli);
    return qToUnderlying(rowDataOf(jli).troopType());
}

int BuduiItem::bingzhongOf(const Veltor::bd& general) {
    return bingzhongOf(general.index);
}

int BuduiItem::bingzhongOfIndex(int jianglingIndex) {
    PATCHABLE_STATIC_R(int, jianglingIndex);
    // Reads the table directly, so a patched rowDataOf changes bingzhongOf but not this.
    return qToUnderlying(Excel::Generals::row(jianglingIndex).troopType());
}

int BuduiItem::starOfIndex(int jianglingIndex) {
    PATCHABLE_STATIC_R(int, jianglingIndex);
    return Excel::Generals::row(jianglingIndex).baseStar();
}

void BuduiItem::start() {
    PATCHABLE();
    const QString name = object().name();
    const QString path = object().path();
    if (path.contains(u"battle")) {
        // Hidden until the slot is known to hold a general; the call below shows the card again if
        // it does.
        object().hide();
        Veltor::Event::registerOut(name, this, "onBuiduiChanged");
        onBuiduiChanged(account()->getBDbyname(name));
    }
    // The event finds its handler by name and so reaches the QVariant overload, which turns nil
    // into the empty card.
    if (path.contains(u"jiangkuManage"))
        Veltor::Event::registerOut(name, this, "initForJK");
}

void BuduiItem::onBuiduiChanged(const Veltor::bd& general) {
    PATCHABLE(general);
    setJiangling_index(general.index);
    // An empty slot has just hidden the card, so there is nothing further to draw.
    if (!object().isActive())
        return;
    showRank(general);
    setAttack(general.attack);
    attack_txt->setColor(colorOf(general.attack, general.attack_total));
    setDefend(general.defend);
    defend_txt->setColor(colorOf(general.defend, general.defend_total));
    gongFang->setState(general.state);
    showTroops(general.bing, general.bing_total);
    bing_txt->setColor(colorOf(general.bing, general.bing_total));
    failBG->setActive(general.bing <= 0);
    showGear(general);
}

void BuduiItem::initForJK(const std::optional<Veltor::bd>& general) {
    PATCHABLE(general);
    state_go->hide();
    bd = general ? base::Maybe<Veltor::bd>(*general) : std::nullopt;
    if (!general)
        return showEmpty();
    // This may still draw the portrait with the star of the previous general; showRank then sets
    // the new star and redraws it.
    setJiangling_index(general->index);
    showRank(*general);
    setAttack(general->attack_total);
    setDefend(general->defend_total);
    gongFang->setState(GongFang::Idle);
    showTroops(general->bing_total, general->bing_total);
    failBG->hide();
    // An army group fights as a copy, whatever its generals are busy with.
    if (!panelNameOf(*this).contains(u"ArmyGroup_"))
        showDuty(*state_go, general->index);
    showGear(*general);
}

void BuduiItem::initForJK(const QVariant& general) {
    initForJK(base::fromVariant<std::optional<Veltor::bd>>(general));
}

void BuduiItem::initForZhaojiang(const Veltor::bd& general) {
    PATCHABLE(general);
    initForJK(general);
}

void BuduiItem::setJiangling_index(int general) {
    PATCHABLE(general);
    object().setActive(general >= 1);
    // A number below 1 only hides the card. The old name, portrait and m_general stay until the
    // next general comes.
    if (general < 1)
        return;
    jiangling_txt->setText(rowDataOf(general).name());
    logo_bingzhong->setSprite(troopIconOf(general));
    // Set after the name lookup, which throws for an unknown number, so m_general is not left
    // pointing at a general without a row.
    m_general = general;
    drawPortrait();
}

void BuduiItem::setLevel(int level) {
    PATCHABLE(level);
    level_txt->setNumber(level);
}

void BuduiItem::setExp(int percent) {
    PATCHABLE(percent);
    exp_txt->setText(base::format("{0}%", percent));
}

void BuduiItem::setStar(int star) {
    PATCHABLE(star);
    star_txt->setNumber(star);
    m_star = star;
    drawPortrait();
}

void BuduiItem::setAttack(int attack) {
    PATCHABLE(attack);
    attack_txt->setNumber(attack);
}

void BuduiItem::setDefend(int defence) {
    PATCHABLE(defence);
    defend_txt->setNumber(defence);
}

void BuduiItem::setBing(int troops) {
    PATCHABLE(troops);
    // The number is a share of a hundred: 40 shows as 40/100 with the bar at 0.4, and 0 or less
    // covers the card as beaten.
    constexpr int fullStrength = 100;
    showTroops(troops, fullStrength);
    bing_txt->setColor(Qt::white);
    failBG->setActive(troops <= 0);
}

void BuduiItem::showEmpty() {
    // Cleared before showRank, whose setStar redraws the portrait. With the old number still in
    // place, the former general's seal would be drawn on the empty card.
    m_general = 0;
    jiangling_txt->setText({});
    showRank({});
    setAttack(0);
    setDefend(0);
    showTroops(0, 0);
    for (const auto& figure : {attack_txt, defend_txt, bing_txt})
        figure->setColor(Qt::white);
    showGear({});
    failBG->show();
    gongFang->setState(GongFang::Idle);
}

void BuduiItem::showRank(const Veltor::bd& general) {
    setLevel(general.level);
    setExp(general.exp);
    setStar(general.maxStar);
}

void BuduiItem::showTroops(int left, int total) {
    bing_txt->setText(base::format("{0}/{1}", left, total));
    // The casts keep the fraction, so 30 of 120 fills 0.25 of the bar where integers would give 0.
    // A total of 0, as on the empty card, gives an empty bar instead of a division by zero.
    bing_img->setFillAmount(total > 0 ? static_cast<float>(left) / static_cast<float>(total) : 0);
}

void BuduiItem::showGear(const Veltor::bd& general) {
    weapon->init(general.zbw.index, general.zbw.level_Qianghua);
    shield->init(general.zbs.index, general.zbs.level_Qianghua);
}

void BuduiItem::drawPortrait() {
    // Without a general there is no row to take a name from, so the sprite is left empty rather
    // than looked up.
    portrait->setSprite(m_general > 0 ? portraitOf(m_general, m_star) : engine::Sprite());
}

QVariant BuduiItem::bdForScripts() const {
    return base::toVariant<std::optional<Veltor::bd>>(bd);
}

} // namespace HX

#include "moc_BuduiItem.cpp"
