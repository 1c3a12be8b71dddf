/*
 * Builds the rows of the generals list and carries out the pick a screen waits for. A changed
 * search or button leads to `handle_find_btn`, which starts from the player's records, drops those
 * that the picker's filter or the search text rejects, has `handle_sort` apply the active buttons,
 * and refills the scroll list, whose cells read `jldatas` by position. For a pick, `selectJLof`
 * stores the request and opens the panel; `pick` then hands over the row, returns to the opener's
 * panel and forgets the request.
 */
#include "army/generals/Ku_bings.h"

#include "army/generals/GeneralPicker.h"
#include "army/generals/Jiangku_buduiItem.h"
#include "army/generals/NewJKItem.h"
#include "army/troops/BuduiItem.h"
#include "shell/Screen.h"
#include "shell/widgets/SorbtnImg.h"

namespace HX {
namespace {

/// What a button means whose sprite's name contains `word`.
template <class Meaning>
struct Caption {
    const char16_t* word;
    Meaning meaning;
};
using Step = void (Ku_bings::*)();

constexpr Caption<TroopType> troopCaptions[]{
    {u"弓", TroopType::Bow}, {u"枪", TroopType::Spear}, {u"盾", TroopType::Shield}, {u"骑", TroopType::Cavalry}};
constexpr Caption<Step> starCaptions[]{{u"3星", &Ku_bings::handle_star3_btn},
                                       {u"4星", &Ku_bings::handle_star4_btn},
                                       {u"5星", &Ku_bings::handle_star5_btn}};
constexpr Caption<Step> orderCaptions[]{
    {u"星级", &Ku_bings::handle_star_btn},
    {u"攻击", &Ku_bings::handle_attck_btn},
    {u"防御", &Ku_bings::handle_defend_btn},
    {u"兵力", &Ku_bings::handle_bing_btn},
    {u"ui-Tarnis-小按钮-级", &Ku_bings::handle_level_btn},
    {u"ui-Tarnis-小按钮-数", &Ku_bings::handle_totalStar_btn},
    {u"ui-Tarnis-小按钮-政", &Ku_bings::handle_zheng_btn},
    {u"ui-Tarnis-小按钮-魅", &Ku_bings::handle_meili_btn},
};

constexpr int longestSearch = 5;

// The first caption that matches wins, so a word that contains another one would have to stand
// before it. No button and a sprite without a known word both give none.
template <class Meaning, size_t count>
std::optional<Meaning> meaningOf(const base::Ref<engine::Button>& button, const Caption<Meaning> (&captions)[count]) {
    for (const auto& [word, meaning] : captions) {
        if (button && button->sprite().contains(QStringView(word)))
            return meaning;
    }
    return std::nullopt;
}

// A null `active` leaves the whole group unselected.
void highlight(const std::vector<base::Ref<engine::Button>>& group, const engine::Button* active) {
    for (const auto& button : group)
        button->get<SorbtnImg>()->setSelect(button.get() == active);
}

} // namespace

void Ku_bings::start() {
    PATCHABLE();
    back_btn->setActive(isPickerPanel(object().name()));
    back_btn->onClick.add(this, &Ku_bings::goBack);
    wireGroup(troopButtons(), current_sort_btn_1);
    wireGroup(orderButtons(), current_sort_btn_2);
    wireGroup(starButtons(), current_sort_btn_3);
    opensPanel(chunzheng_btn, "chuanZhenPlane_1");
    // `selectJLof` depends on this: opening the panel builds the list with the filter it has just
    // stored.
    whenPanelOpens(this, &Ku_bings::handle_find_btn);
}

void Ku_bings::wireGroup(const Buttons& group, base::Ref<engine::Button>& active) {
    for (const auto& button : group) {
        // `active` refers to one of the `current_sort_btn` members, so it stays valid as long as
        // this object. Tapping the active button again clears it, which lifts its filter or order.
        button->onClick.add(this, [this, button, &active] {
            active = active == button ? nullptr : button;
            handle_find_btn();
        });
    }
}

std::vector<Veltor::bd> Ku_bings::default_jldatas() const {
    PATCHABLE_R(std::vector<Veltor::bd>);
    // A copy, so that filtering and sorting leave the player's own records untouched.
    std::vector<Veltor::bd> generals = account()->bds;
    if (jldataType >= 1 && jldataType <= std::ssize(allTroopTypes))
        std::erase_if(generals, [&](const auto& each) { return BuduiItem::bingzhongOf(each.index) != jldataType; });
    return generals;
}

void Ku_bings::handle_find_btn() {
    PATCHABLE();
    // Starts from the full list each time, since the filters only take rows away and could not
    // bring back those of an earlier choice. An empty search text is contained in every name and
    // rejects nobody.
    jldatas = default_jldatas();
    std::erase_if(jldatas, [this](const Veltor::bd& general) {
        return (compareFunc && !compareFunc(general)) ||
               !BuduiItem::rowDataOf(general.index).name().contains(find_input->text());
    });
    // Passing `false` avoids a second refill, as the next line does it.
    handle_sort(false);
    RefillCells();
}

// Works on `jldatas` as it stands, so a choice that should widen the list has to come through
// `handle_find_btn`. The filters run before the order, which then has fewer rows to sort.
void Ku_bings::handle_sort(bool isRefill) {
    PATCHABLE(isRefill);
    if (const auto troop = meaningOf(current_sort_btn_1, troopCaptions))
        handle_bing_btn(qToUnderlying(*troop));
    if (const auto starFilter = meaningOf(current_sort_btn_3, starCaptions))
        std::invoke(*starFilter, this);
    // The default order applies only when no order button is active. An active button whose sprite
    // has no caption leaves the rows as they are.
    if (!current_sort_btn_2)
        handle_default();
    else if (const auto order = meaningOf(current_sort_btn_2, orderCaptions))
        std::invoke(*order, this);
    switchbtn_1(current_sort_btn_1.get());
    switchbtn_2(current_sort_btn_2.get());
    switchbtn_3(current_sort_btn_3.get());
    if (isRefill)
        RefillCells();
}

void Ku_bings::RefillCells() {
    PATCHABLE();
    // Hands over the number of rows only. The cells fetch their records later through
    // `ScrollCellIndex`, so `jldatas` must be complete by now.
    scrollPlane->refill(std::ssize(jldatas));
}

void Ku_bings::onFindChange() {
    PATCHABLE();
    // Seven characters are cut to the first five. The call that this sets off builds the list, so
    // this one does not.
    if (find_input->text().size() > longestSearch)
        find_input->setText(find_input->text().left(longestSearch)); // which comes back here
    else
        handle_find_btn();
}

void Ku_bings::handle_chunzheng_btn() {
    PATCHABLE();
    std::vector<Veltor::bd> inBattle;
    // Numbers without a record of the player are skipped. Neither the search nor the buttons apply
    // to this list, and the next `handle_find_btn` replaces it.
    for (const int number : account()->allbing_chuzhan()) {
        if (const auto general = account()->getBDof(number))
            inBattle.push_back(*general);
    }
    jldatas = std::move(inBattle);
    RefillCells();
}

void Ku_bings::switchbtn_1(engine::Button* btn) {
    PATCHABLE(btn);
    highlight(troopButtons(), btn);
}

void Ku_bings::switchbtn_2(engine::Button* btn) {
    PATCHABLE(btn);
    highlight(orderButtons(), btn);
}

void Ku_bings::switchbtn_3(engine::Button* btn) {
    PATCHABLE(btn);
    highlight(starButtons(), btn);
}

// The picker.

void Ku_bings::selectJLof(Filter filter, PickHandler onPick, engine::Component* selecter, BackHandler onSetUIcallback) {
    PATCHABLE(filter, onPick, selecter, onSetUIcallback);
    // The request is stored before the panel opens, because opening builds the list and already
    // needs the filter.
    compareFunc = std::move(filter);
    _onjkselectcallback = std::move(onPick);
    _selecter = selecter;
    openPanel(object().name());
    _onBackcallback = std::move(onSetUIcallback);
}

void Ku_bings::onjkselectcallback(NewJKItem* jk) {
    PATCHABLE(jk);
    pick(jk);
}

void Ku_bings::onjkselectcallback(Jiangku_buduiItem* jk) {
    PATCHABLE(jk);
    pick(jk);
}

void Ku_bings::onbackbtn() {
    PATCHABLE();
    compareFunc = {};
}

void Ku_bings::pick(engine::Component* row) {
    // Runs a copy, so the function stays alive even if the member is replaced during the call.
    if (const PickHandler handler = _onjkselectcallback)
        handler(row, _selecter.get());
    // Needs `_selecter` to find the panel, so the request is cleared only afterwards. Once
    // `_selecter` is empty, `generalRows::pick` ignores further taps.
    returnToOpener();
    compareFunc = {};
    _onjkselectcallback = {};
    _selecter = {};
}

// The back handler belongs to this path; `pick` does not call it.
void Ku_bings::goBack() {
    returnToOpener();
    if (const BackHandler handler = _onBackcallback)
        handler();
}

void Ku_bings::returnToOpener() {
    // Without an opener, or with one that is in no panel, the current panel stays open.
    if (const QString panel = _selecter ? panelNameOf(*_selecter) : QString(); !panel.isEmpty())
        openPanel(panel);
}

} // namespace HX

#include "moc_Ku_bings.cpp"
