#include "items/bag/BagManage.h"
#include "items/detail/DetailBagitemManage.h"
#include "shell/Screen.h"
#include "shell/rw/AutoScale.h"

namespace HX {
namespace {

constexpr int mostCrafts = 10;

void requestCrafts(const Veltor::bagitem& stack, int count) {
    requests().zhuanhua_zb(stack.index, stack.index_2, stack.index_3, count);
}

QString craftTitle(const Excel::ItemRow& recipe, int crafts) {
    const Excel::ItemRow& result = Excel::Items::row(recipe.craftResults().at(0));
    const QString kind = DetailBagitemManage::getZBTYpeOF(qToUnderlying(result.kind()));
    const auto inputs = recipe.craftInputs();
    const auto name = [&](size_t input) { return Excel::Items::row(inputs.at(input).item).name(); };
    const auto need = [&](size_t input) { return crafts * inputs.at(input).count; };
    if (inputs.size() == 1)
        return base::format("合成 {0} X {1}，需要{2} X {3}", kind, crafts, name(0), need(0));
    return base::format("合成 {0} X {1}，需要{2}X{3}、{4}X{5}", kind, crafts, name(0), need(0), name(1), need(1));
}

} // namespace

void DetailBagitemManage::showCraftingItem() {
    const std::vector<int> results = row().craftResults();
    if (!results.empty() && getRowData(results.front()).exclusiveGeneral() > 0)
        zb_show_154_178_spe();
    else
        zb_show_154_178_nor();
}

void DetailBagitemManage::zb_show_154_178_spe() {
    PATCHABLE();
    showRecipe([this] {
        requestCrafts(data, 1);
        object().hide();
    });
}

void DetailBagitemManage::zb_show_154_178_nor() {
    PATCHABLE();
    showRecipe([this] { askCraft(); });
}

void DetailBagitemManage::onNumSelect_jinglian(int num, QObject* selecter) {
    PATCHABLE(num, selecter);
    object().hide();
    requests().jinglian_bag(data.index, data.index_2, data.index_3, num * row().refining().value().count);
}

void DetailBagitemManage::showRecipe(std::function<void()> craft) {
    name_txt->setText(base::format("{0}\n{1}<size=18>{2}</size></color>", row().name(), RW::AutoScale::green_2, ""));
    desc_txt->setText(row().description());
    if (!row().craftInputs().empty())
        offer(make_btn, std::move(craft));
    if (row().refining())
        offer(jinglian_btn, [this] { askRefine(); });
}

void DetailBagitemManage::askCraft() {
    int most = mostCrafts;
    for (const auto [item, count] : row().craftInputs())
        most = std::min(most, base::divide(ownedOnCurrentBag(item), count));
    const auto title = [this](int number) { return craftTitle(row(), number); };
    askQuantity(most, most, title, [this](int number) { requestCrafts(data, number); });
    object().hide();
}

void DetailBagitemManage::askRefine() {
    const Excel::Refining rule = row().refining().value();
    const int most = base::divide(data.num, rule.count);
    const auto title = [this, rule](int number) {
        return base::format("精炼 {0} X {1}，将获得 {2} X {3}", row().name(), number * rule.count,
                            getRowData(rule.result).name(), number);
    };
    askQuantity(most, most, title, [this](int number) { onNumSelect_jinglian(number, this); });
    object().hide();
}

} // namespace HX
