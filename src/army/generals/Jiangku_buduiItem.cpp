/*
 * Fills a general's card, in a list of generals or in the temple. `ScrollCellIndex` takes the
 * record from the `jldatas` of the parent and passes it to `init` or `initForTiantan`, which share
 * `_init` and differ in the total, the fragments and what a click does. A list cell also listens
 * for changed records and draws itself again through `init`. The copy kept in `bd` decides which
 * events concern the cell and whose detail a click asks for.
 */
#include "army/generals/Jiangku_buduiItem.h"

#include "army/detail/StarDisplay.h"
#include "army/generals/GeneralRows.h"
#include "army/generals/NewJKItem.h"
#include "city/temple/SuiPianTiantan.h"
#include "city/temple/TiantanManage.h"
#include "defs/GeneralSlots.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/UIControle.h"
#include "tables/Skills.h"

namespace HX {

int Jiangku_buduiItem::index() const {
    PATCHABLE_R(int);
    return numberInName(*this);
}

std::vector<engine::Text*> Jiangku_buduiItem::skills() const {
    PATCHABLE_R(std::vector<engine::Text*>);
    return {skill_4_txt.get(), skill_5_txt.get(), skill_6_txt.get(), skill_7_txt.get(), skill_8_txt.get()};
}

std::optional<Veltor::bd> Jiangku_buduiItem::getBDof(int jlindex) {
    PATCHABLE_STATIC_R(std::optional<Veltor::bd>, jlindex);
    return account()->getBDof(jlindex);
}

QVariant Jiangku_buduiItem::getBDof(const QVariant& jlindex) {
    return base::toVariant(getBDof(base::fromVariant<int>(jlindex)));
}

Jiangku_buduiItem* Jiangku_buduiItem::GetJiangkuOf(int bdindex) {
    PATCHABLE_STATIC_R(Jiangku_buduiItem*, bdindex);
    const base::Ref panel = engine::find<RW::UIControle>()->currentUI();
    for (const auto& cell : panel->object().allInChildren<Jiangku_buduiItem>()) {
        if (cell->bd.index == bdindex)
            return cell.get();
    }
    return nullptr;
}

void Jiangku_buduiItem::start() {
    PATCHABLE();
    engine::find<RW::UIControle>()->onSwitchUI.add(this, &Jiangku_buduiItem::refeshSetLayoutVertical);
}

void Jiangku_buduiItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    if (!m_isTempleCell)
        m_isTempleCell = object().name().contains(u"tiantan");
    const Veltor::bd general = *m_isTempleCell ? object().inParents<TiantanManage>()->jldatas.at(idx)
                                               : object().inParents<Ku_bings>()->jldatas.at(idx);
    // Comes after the test for "tiantan", because it overwrites the name which that test reads.
    // General 12 gives a name that starts with `12_`, from which `index()` gets its number.
    generalRows::nameAfter(*this, general);
    if (*m_isTempleCell)
        initForTiantan(general);
    else
        init(general);
}

void Jiangku_buduiItem::init(const Veltor::bd& general) {
    PATCHABLE(general);
    _init(general);
    // A cell is filled many times, so the old listener goes first; otherwise one tap would ask for
    // the detail once per fill. In a picker panel the card is left without a listener, and only
    // the select button acts.
    cardClick().clear();
    if (const QString panel = panelNameOf(*this); !panel.isEmpty() && !isPickerPanel(panel))
        cardClick().add(this, &Jiangku_buduiItem::handle_buduiItem);
    total_NUM_txt->show();
    total_NUM_txt->setText(base::format("总{0}", totalStar(bd)));
    generalRows::listen(this);
    select_btn->onClick.set(this, &Jiangku_buduiItem::select);
}

// Does not register for events: a redraw goes through `init`, which would bring back the total and
// the clicks of a list cell.
void Jiangku_buduiItem::initForTiantan(const Veltor::bd& general) {
    PATCHABLE(general);
    _init(general);
    cardClick().clear();
    total_NUM_txt->hide();
    suiPianTiantan = object().inChildren<SuiPianTiantan>();
    suiPianTiantan->init(bd);
    // Captures the number alone, and anew at each fill, so a reused cell asks for the general it
    // shows now.
    select_btn->onClick.set([number = general.index] { requests().zhuanhua_tiantan(number); });
}

void Jiangku_buduiItem::_init(const Veltor::bd& general) {
    PATCHABLE(general);
    bd = general;
    buduiItem->initForJK(bd);
    starDisplay->init(bd);
    ui_txt->setText(NewJKItem::getProString(bd));
    // The lowest stage has no skill line.
    const std::vector<Veltor::st> stages = Veltor::stagesOf(bd);
    // The first line, `skill_4_txt`, takes stage 1 and the star `lowestStar + 1`, the fifth takes
    // stage 5. `stages` therefore needs at least six entries, or `at` throws.
    for (int stage = 1; engine::Text * line : skills()) {
        initSkill(line, stages.at(stage), Veltor::lowestStar + stage);
        ++stage;
    }
    refeshSetLayoutVertical();
}

void Jiangku_buduiItem::initSkill(engine::Text* skill_txt, const Veltor::st& st, int curStar) {
    PATCHABLE(skill_txt, st, curStar);
    const base::Ref line = skill_txt;
    // Set both ways, because a reused cell may have hidden this line for the general before.
    line->setActive(st.skillid >= 1);
    if (st.skillid < 1)
        return;
    const QString& name = Excel::Skills::row(st.skillid).name();
    // A stage with at least one copy shows the skill's name in green. Without a copy, the star
    // that unlocks it follows the name, as in `(5星解锁)` for a `curStar` of 5.
    line->setText(st.num > 0 ? RW::colored(RW::AutoScale::green_1, name)
                             : base::format("{0}({1}星解锁)", name, curStar));
}

void Jiangku_buduiItem::handle_buduiItem() {
    PATCHABLE();
    generalRows::askForDetail(bd);
}

void Jiangku_buduiItem::onBdsChanged() {
    PATCHABLE();
    generalRows::follow(*this);
}

// The event reaches each listening cell but carries one general, so the others must ignore it.
void Jiangku_buduiItem::onbdUpgdate(const Veltor::bd& general) {
    PATCHABLE(general);
    if (general.index == bd.index)
        generalRows::redraw(*this, general);
}

void Jiangku_buduiItem::refeshSetLayoutVertical() {
    PATCHABLE();
    LayoutGroupRect->rebuild();
}

engine::Listeners& Jiangku_buduiItem::cardClick() const {
    return buduiItem->object().get<engine::Button>()->onClick;
}

// Looks at the panel when clicked, not when filled. In a picker panel the row goes to the waiting
// picker; elsewhere the button does the same as a tap on the card.
void Jiangku_buduiItem::select() {
    if (isPickerPanel(panelNameOf(*this)))
        generalRows::pick(this);
    else
        handle_buduiItem();
}

} // namespace HX

#include "moc_Jiangku_buduiItem.cpp"
