/*
 * Fills the item detail for one stack: the panel is reset, the stack is stored, and the item's
 * family takes over to write texts and offer actions. Buttons start hidden, so an action appears
 * only if something offers it afterwards. The helpers that the families share are here too:
 * binding a button, asking for a quantity, sending the use request, and going to the general
 * picker and back.
 */
#include "items/detail/DetailBagitemManage.h"

#include "army/generals/GeneralPicker.h"
#include "items/bag/BagManage.h"
#include "items/icons/BagItem.h"
#include "items/icons/ItemFamily.h"
#include "shell/Screen.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/UIControle.h"

namespace HX {

const Excel::sheet2_RowData& DetailBagitemManage::rowdataof(int index) {
    PATCHABLE_STATIC_R(const Excel::sheet2_RowData&, index);
    return Excel::Items::row(index);
}

const Excel::sheet2_RowData& DetailBagitemManage::getRowData(int index) {
    PATCHABLE_STATIC_R(const Excel::sheet2_RowData&, index);
    return Excel::Items::row(index);
}

QString DetailBagitemManage::getZBnameOf(int id) {
    PATCHABLE_STATIC_R(QString, id);
    return nameOf(static_cast<Attribute>(id));
}

QString DetailBagitemManage::getZBTYpeOF(int kind) {
    PATCHABLE_STATIC_R(QString, kind);
    static constexpr std::array names{"将.武器", "将.防具", "将.宝物", "将.坐骑"};
    // The four kinds must follow one another from `Weapon` on: `Weapon` itself gives place 0, the
    // kind after it place 1, "将.防具".
    return base::at(names, kind - qToUnderlying(ItemKind::Weapon));
}

void DetailBagitemManage::show(const Veltor::bagitem& stack) {
    PATCHABLE(stack);
    setBtnsFalse();
    data = stack;
    // An index of 0 or less means an empty stack: the panel still opens, but without icon, texts
    // or buttons.
    displaylogo->object().setActive(data.index > 0);
    displaylogo->logo_img->onClick.clear(); // a beast may have left its lock toggle there
    name_txt->setText({});
    require_txt->setText({});
    desc_txt->setText({});
    if (data.index <= 0)
        return;
    displaylogo->init(data);
    // A family's own method goes first. Without one, an item in the table gets its name and text,
    // and an index past the last row only the icon.
    if (const auto showDetail = familyOf(data.index).showDetail)
        std::invoke(showDetail, this);
    else if (data.index <= Excel::Items::rowCount())
        showNameAndText();
}

void DetailBagitemManage::setBtnsFalse() {
    PATCHABLE();
    object().show();
    for (const auto& button :
         {zhuanhua_btn, use_btn, zb_btn, fenjie_btn, make_btn, jinglian_btn, low_btn, hight_btn, enter_btn})
        button->hide();
}

void DetailBagitemManage::zbs_show() {
    PATCHABLE();
    displaylogo->init(data);
}

void DetailBagitemManage::zbs_show_126_130() {
    PATCHABLE();
    showNameAndText();
}

void DetailBagitemManage::zbs_show_444_445() {
    PATCHABLE();
    // Used for its texts; the use button that it offers is taken away again, which leaves the
    // detail without an action.
    box_open();
    use_btn->onClick.clear();
    use_btn->hide();
}

void DetailBagitemManage::showNameAndText() {
    name_txt->setText(row().name());
    desc_txt->setText(row().description());
}

void DetailBagitemManage::offer(const base::Ref<engine::Button>& button, std::function<void()> action) {
    offerIf(true, button, std::move(action));
}

void DetailBagitemManage::offerIf(bool shown, const base::Ref<engine::Button>& button, std::function<void()> action) {
    button->setActive(shown);
    // The action is bound even while the button stays hidden, replacing that of an item shown
    // earlier.
    button->onClick.set(std::move(action));
}

void DetailBagitemManage::askQuantity(int most, int first, Title title, Use onConfirm) {
    const auto picker = hub()->numSelect;
    // The picker also hands over an object, which the actions here have no use for, so it is
    // dropped.
    picker->numOf([onConfirm](int number, QObject*) { onConfirm(number); }, this, most,
                  [title](NumSelect* changed, int number) { changed->title_txt->setText(title(number)); });
    // Follows `numOf`, so that the new title and bound are in place when the first number is set.
    picker->setSelectNum(first);
}

base::Ref<BagManage> DetailBagitemManage::currentBag() {
    const RW::UIItem* panel = engine::find<RW::UIControle>()->currentUI();
    return panel ? panel->object().get<BagManage>() : base::Ref<BagManage>();
}

int DetailBagitemManage::ownedOnCurrentBag(int item) {
    const auto bag = currentBag();
    // Without a bag the count is 0, so limits worked out from it come to 0 as well.
    return bag ? bag->numOf(item) : 0;
}

void DetailBagitemManage::use(const Veltor::bagitem& stack, int count, int general, int fromStar) {
    // General and star lead in the request, though they come last here. Both the stack's size and
    // the number to use are sent.
    requests().use_bag(general, fromStar, stack.index, stack.index_2, stack.index_3, stack.num, count);
}

void DetailBagitemManage::chooseGeneral(const QString& panelName, engine::Component* selecter,
                                        std::function<bool(const Veltor::bd&)> filter,
                                        std::function<void(const Veltor::bd&)> onPick) {
    // Holds its own copy of the name, since it runs after this method has returned.
    const auto goBack = [panelName] { openPanel(panelName); };
    // The panel is reopened before `onPick` runs, so a dialog opened there comes after it.
    const auto handOver = [goBack, onPick](const Veltor::bd& general) {
        goBack();
        onPick(general);
    };
    pickGeneral(selecter, std::move(filter), handOver, goBack);
    object().hide();
}

} // namespace HX

#include "moc_DetailBagitemManage.cpp"
