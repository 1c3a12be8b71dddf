/*
 * Takes a fusion through two steps: choosing among the lines of two filled slots, then a preview
 * whose button sends the request and hides the panel. Chosen rows stand in `selecteds` in click
 * order, which decides their numbers, the lines of the preview and the list that is sent. Whether
 * a row is chosen is recorded in the row itself, so each change marks the row first and then
 * brings the list in line with the marks.
 */
#include "items/beasts/Player_ronghecontent.h"

#include "items/beasts/Beast.h"
#include "items/beasts/DetailMythzbitemManage.h"
#include "items/beasts/Mythzb.h"
#include "items/beasts/Playerplane.h"
#include "items/beasts/RongheItem.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"

namespace HX {
namespace {

constexpr int fewestKept = 2;
constexpr int goldPerProperty = 1000;
constexpr char tooMany[] = "最多能选择5条属性";

} // namespace

void Player_ronghecontent::init() {
    PATCHABLE();
    object().show();
    clear_1();
    clear();
}

void Player_ronghecontent::clear_1() {
    PATCHABLE();
    mythzb_1->initForRonghe({}, mythzb_2.get());
    mythzb_2->initForRonghe({}, mythzb_1.get());
}

void Player_ronghecontent::clear_2() {
    PATCHABLE();
    detailRonghe_go->show();
    detailBagitem_go->hide();
}

void Player_ronghecontent::clear() {
    PATCHABLE();
    detailRonghe_go->hide();
    detailBagitem_go->hide();
}

void Player_ronghecontent::enter_1() {
    PATCHABLE();
    if (!mythzb_1->isFilled() || !mythzb_2->isFilled())
        return;
    clear_2();
    detailRonghe_go_init();
}

void Player_ronghecontent::enter_2() {
    PATCHABLE();
    if (std::ssize(selecteds) < fewestKept)
        return toast("最小要选择2条属性");
    if (std::ssize(selecteds) > beast::lineCount)
        return toast(tooMany);

    // The result takes its type from the first slot. Lines beyond the chosen ones keep their
    // initial values: with three properties, only the first three are written.
    Veltor::mythzb fused{.type = mythzb_1->data.type};
    // The upper limit checked above keeps `line` within the beast's lines.
    for (int line = 0; const Veltor::v2& property : chosenProperties())
        fused.*beast::lines[line++] = property;
    detailRonghe_go->hide();
    const auto preview = detailBagitem_go->get<DetailMythzbitemManage>();
    preview->showForRonghe(fused);
    detailBagitem_go_init_cost_txt->setText(priceText());
    preview->zb_btn->onClick.add(this, [this] {
        requests().mythzb_ronghe(mythzb_1->data, mythzb_2->data, chosenProperties());
        hub()->playerplane->object().hide();
    });
}

void Player_ronghecontent::detailRonghe_go_init() {
    PATCHABLE();
    for (int i = 0; i < 2 * beast::lineCount; ++i) {
        const Mythzb& slot = i < beast::lineCount ? *mythzb_1 : *mythzb_2;
        const int line = i % beast::lineCount;
        RongheItem& row = *rongheItems.at(i);
        row.num_txt->setText({});
        row.content_txt->setText(slot.lineText(line).text());
        row.v2 = slot.data.*beast::lines[line];
        // Marks and list are reset together. A row left marked but missing from `selecteds` would
        // take its next click as a deselection.
        row.setSelect(false);
    }
    detailRonghe_go_init_cost_txt->setText({});
    selecteds.clear();
}

void Player_ronghecontent::onRongheItemClick(RongheItem* row) {
    PATCHABLE(row);
    if (base::Ref(row)->isSelect()) {
        // The mark goes before the call, because `addSelected` finds the rows to drop by their
        // marks.
        row->setSelect(false);
        row->num_txt->setText({});
        addSelected(nullptr);
    } else {
        // A row without a property cannot be chosen; the click is ignored without a message.
        if (row->v2.index <= 0)
            return;
        if (std::ssize(selecteds) >= beast::lineCount)
            return toast(tooMany);
        // Both beasts may carry the same kind of property, but the result keeps it once, even if
        // the two values differ.
        if (std::ranges::any_of(selecteds, [&](const auto& chosen) { return chosen->v2.index == row->v2.index; }))
            return toast("不能重复选择同类型属性");
        // Marked before it is added, or `addSelected` would drop it again at once.
        row->setSelect(true);
        addSelected(row);
    }
    detailRonghe_go_init_cost_txt->setText(priceText());
}

void Player_ronghecontent::addSelected(RongheItem* row) {
    PATCHABLE(row);
    if (row)
        selecteds.emplace_back(row);
    // The order of the rest is kept, so the numbers close up: without the second of three, the
    // third becomes number 2.
    std::erase_if(selecteds, [](const auto& each) { return !each->isSelect(); });
    for (int place = 0; const auto& chosen : selecteds)
        chosen->num_txt->setNumber(++place);
}

std::vector<Veltor::v2> Player_ronghecontent::chosenProperties() const {
    std::vector<Veltor::v2> properties;
    for (const auto& row : selecteds)
        properties.push_back(row->v2);
    return properties;
}

QString Player_ronghecontent::priceText() const {
    // Three chosen rows cost 3000.
    return base::format("{0}元宝", goldPerProperty * std::ssize(selecteds));
}

} // namespace HX

#include "moc_Player_ronghecontent.cpp"
