/*
 * Fills one row of the generals list from a general's record and answers clicks and changes.
 * ScrollCellIndex takes the record at the row's index from the enclosing Ku_bings and hands it to
 * init, which stores it in bd and draws figures, duty, copies, attributes, star stages and gear.
 * Later changes arrive at onbdUpgdate, which lets through only those for the general held in bd. A
 * click picks the general when the row stands in a picker or in no panel, and otherwise asks for
 * his detail.
 */
#include "army/generals/NewJKItem.h"

#include "army/detail/SkillPlane.h"
#include "army/formation/BuduiPosition.h"
#include "army/generals/GeneralRows.h"
#include "army/generals/Jiangku_buduiItem.h"
#include "army/troops/GeneralLooks.h"
#include "army/troops/ZhuangbeiItem.h"
#include "defs/GeneralSlots.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/Util.h"
#include "tables/SpecialEvents.h"

namespace HX {
namespace {

using RW::AutoScale;

constexpr Qt::GlobalColor notReached = Qt::darkGray;

/// The copies at his base star and at the three stars above it; none where there are not four such stages.
std::optional<QString> copiesOf(const Veltor::bd& general) {
    static constexpr std::array tags{AutoScale::start_level_1, AutoScale::start_level_2, AutoScale::start_level_3,
                                     AutoScale::start_level_4};
    const std::vector<Veltor::st> stages = Veltor::stagesOf(general);
    // The place of his base star among the stages, counted from lowestStar. Four stages are read
    // from there, so place 1 needs at least 5 of them.
    const int first = BuduiItem::rowDataOf(general.index).baseStar() - Veltor::lowestStar;
    // The negative test must come first, because the sum is unsigned: place -1 plus 4 wraps round
    // to 3, which could pass the second test and read before the first stage.
    if (first < 0 || first + tags.size() > stages.size())
        return std::nullopt;
    QStringList counts;
    for (size_t i = 0; i < tags.size(); ++i)
        counts.append(RW::colored(tags[i], stages[first + i].num));
    return "数量" + counts.join(u'/');
}

/// The three columns of a formation, with those lit in which he fights best.
QString columnsOf(const Veltor::bd& general) {
    // Columns are numbered 1 to 3 from front to back. Each tag only opens a colour; the format
    // string closes it.
    const std::vector<int> best = BuduiPosition::valibPosition(general);
    const auto tag = [&](int column) {
        return std::ranges::count(best, column) > 0 ? AutoScale::green_3 : AutoScale::gray_3;
    };
    return base::format("{0}前</color>{1}中</color>{2}后</color>", tag(1), tag(2), tag(3));
}

/// The skill's name, and those of the generals it is linked with.
QString describe(const Excel::StarStage& stage) {
    const QString linked =
        RW::Util::ListToString(stage.generals, [](int general) { return BuduiItem::rowDataOf(general).name(); });
    // The brackets are left out when the skill is linked with nobody.
    return SkillPlane::rowdataOf(stage.skill).name() + (linked.isEmpty() ? QString() : base::format("({0})", linked));
}

} // namespace

// Force, intelligence, politics and leadership come finished from proOf. Charm is the table's
// value plus its bonus, and speed is the bonus alone.
QString NewJKItem::getProString(const Veltor::bd& general) {
    PATCHABLE_STATIC_R(QString, general);
    using Cell = Jiangku_buduiItem;
    // Charm is shown without the beasts and without the percentage that raise the other four.
    const std::vector<int> bonuses = Cell::proOfjdskills(Cell::prosOfGearAndSkills(general), general.jdskills);
    return base::format("武{0}智{1}政{2}统{3}魅{4}速{5}", Cell::proOf(general, Cell::Force),
                        Cell::proOf(general, Cell::Intelligence), Cell::proOf(general, Cell::Politics),
                        Cell::proOf(general, Cell::Leadership),
                        BuduiItem::rowDataOf(general.index).charm() + bonuses.at(Cell::Charm), bonuses.at(Cell::Speed));
}

QString NewJKItem::getZblogo(const Veltor::zb& zb) {
    PATCHABLE_STATIC_R(QString, zb);
    if (zb.index <= 0)
        return {};
    // One span from the first seven-star affix to the last six-star one, with every number between
    // them. Such a piece has one logo for its slot, whatever its grade.
    constexpr ItemId::Range composed{ItemId::SevenStarAffixes.first, ItemId::SixStarAffixes.last};
    // The other logos lie slot by slot, one for each grade, with grades counted from 1 up to Red.
    // Slot 0 with grade 1 is entry 0, and slot 1 with grade 1 is entry gradeCount.
    constexpr int gradeCount = qToUnderlying(Grade::Red);
    const Excel::ItemRow& item = Excel::Items::row(zb.index);
    const int slot = qToUnderlying(item.slot());
    if (composed.contains(zb.index))
        return base::at(hub()->logo_zb_sprites_2, slot);
    return base::at(hub()->logo_zb_sprites, slot * gradeCount + qToUnderlying(item.grade()) - 1);
}

void NewJKItem::showGear(engine::Image& icon, const Veltor::zb& piece) {
    icon.setSprite(getZblogo(piece));
    // Set both ways, since the row is reused: an icon hidden for one general must come back for
    // the next.
    icon.setActive(!icon.sprite().isEmpty());
}

void NewJKItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    const Veltor::bd general = object().inParents<Ku_bings>()->jldatas.at(idx);
    generalRows::nameAfter(*this, general);
    init(general);
}

void NewJKItem::init(const Veltor::bd& general) {
    PATCHABLE(general);
    // Stored first, because the drawing steps below read bd and not the parameter.
    bd = general;
    showFigures();
    pos_txt->setText(columnsOf(bd));
    // An army group may use a general who is busy elsewhere, so his duty is not shown while
    // picking for one.
    if (isPickingForArmyGroup())
        state_go->hide();
    else
        showDuty(*state_go, bd.index);
    // A general born with more stars than the stages hold keeps the line of the row's last general.
    if (const auto copies = copiesOf(bd))
        nums_txt->setText(*copies);
    pro_txt->setText(getProString(bd));
    showStarStages();
    showGear(*zbw_img, bd.jlw);
    showGear(*zbs_img, bd.jls);
    showGear(*zbbw_img, bd.jlbw);
    showGear(*zbzq_img, bd.jlzq);
    generalRows::listen(this);
    object().get<engine::Button>()->onClick.set(this, &NewJKItem::click);
}

void NewJKItem::handle_buduiItem() {
    PATCHABLE();
    generalRows::askForDetail(bd);
}

void NewJKItem::onBdsChanged() {
    PATCHABLE();
    generalRows::follow(*this);
}

void NewJKItem::onbdUpgdate(const Veltor::bd& general) {
    PATCHABLE(general);
    if (general.index == bd.index)
        generalRows::redraw(*this, general);
}

void NewJKItem::showFigures() {
    const Excel::GeneralRow& row = BuduiItem::rowDataOf(bd.index);
    portrait->setSprite(portraitOf(bd));
    name_txt->setText(row.name());
    logo_bingzhong->setSprite(troopIconOf(bd.index));
    level_txt->setNumber(bd.level);
    exp_txt->setNumber(bd.exp);
    star_txt->setText(base::format("{0}星", bd.maxStar));
    type_txt->setText(nameOf(row.kind()));
    attack_txt->setNumber(bd.attack_total);
    defend_txt->setNumber(bd.defend_total);
    // The list shows him at full strength, so the total stands on both sides.
    bing_txt->setText(base::format("{0}/{1}", bd.bing_total, bd.bing_total));
    weapon_txt->setText(ZhuangbeiItem::getName(bd.zbw.index, bd.zbw.level_Qianghua));
    shield_txt->setText(ZhuangbeiItem::getName(bd.zbs.index, bd.zbs.level_Qianghua));
}

void NewJKItem::showStarStages() {
    const Excel::GeneralRow& row = BuduiItem::rowDataOf(bd.index);
    const std::array lines{std::tuple(txt_1_txt, txt_1_color, "星阶一："),
                           std::tuple(txt_2_txt, txt_2_color, "星阶二："),
                           std::tuple(txt_3_txt, txt_3_color, "星阶三：")};
    for (int number = 1; const auto& [line, color, prefix] : lines) {
        const Excel::StarStage stage = row.starStage(number);
        // Only the third stage can stand for an event, and a skill there takes precedence over it.
        const bool isEvent = number == std::ssize(lines) && row.stageEvent() > 0;
        if (stage.skill > 0)
            line->setText(prefix + describe(stage));
        else if (isEvent)
            line->setText(base::format("星阶三:特殊事件:{0}0.1%", Excel::SpecialEvents::row(row.stageEvent()).name()));
        else
            line->setText(base::format("{0}暂不开放", prefix));
        // A general with base star 4 and maxStar 6 has reached stages 1 and 2, so the third line
        // stays grey. A reached stage with neither skill nor event stays grey too.
        const bool isReached = bd.maxStar - row.baseStar() >= number;
        line->setColor(isReached && (stage.skill > 0 || isEvent) ? color : notReached);
        ++number;
    }
}

bool NewJKItem::isPickingForArmyGroup() const {
    // A row outside a Ku_bings finds no list, and a list may have no selecter; both mean that
    // nobody is picking for an army group.
    const auto list = object().inParents<Ku_bings>();
    return list && list->_selecter && panelNameOf(*list->_selecter).contains(u"ArmyGroup_");
}

void NewJKItem::click() {
    if (const QString panel = panelNameOf(*this); panel.isEmpty() || isPickerPanel(panel))
        generalRows::pick(this);
    else
        handle_buduiItem();
}

} // namespace HX

#include "moc_NewJKItem.cpp"
