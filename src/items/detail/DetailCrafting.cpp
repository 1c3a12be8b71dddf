/*
 * Shows what an item can be crafted or refined into and sends the request. Recipes are cells of
 * the item table split into numbers: `col_30` lists results, `col_31` and `col_32` each an
 * ingredient with its count. Exclusive gear is crafted singly, straight from the button, while
 * other crafts and refinings ask for a quantity first. What the picker's title and confirmation
 * need is held in fields meanwhile, so these are set before it opens.
 */
#include "items/bag/BagManage.h"
#include "items/detail/DetailBagitemManage.h"
#include "shell/Screen.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/Util.h"

namespace HX {
namespace {

constexpr int mostCrafts = 10;

void requestCrafts(const Veltor::bagitem& stack, int count) {
    requests().zhuanhua_zb(stack.index, stack.index_2, stack.index_3, count);
}

/// The numbers of a list cell: a recipe "154,2", the results "144,145,146,147"; none where the cell is empty.
std::vector<int> numbersIn(const QString& cell) {
    return RW::Util::stringArrayToIntArray(cell);
}

const QString& nameOf(int item) {
    return DetailBagitemManage::getRowData(item).name();
}

} // namespace

void DetailBagitemManage::showCraftingItem() {
    // The first result speaks for all of them; an item without results takes the ordinary way.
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
    // Sends how many items are used up, not how many result: 2 results at 3 each send 6.
    requests().jinglian_bag(data.index, data.index_2, data.index_3, num * jinglian_num);
}

void DetailBagitemManage::showRecipe(std::function<void()> craft) {
    name_txt->setText(base::format("{0}\n{1}<size=18>{2}</size></color>", row().name(), RW::AutoScale::green_2, ""));
    desc_txt->setText(row().description());
    // No first ingredient means no recipe, and the button stays hidden. Crafting and refining are
    // decided separately, so an item may offer both.
    offerIf(!numbersIn(row().col_31).empty(), make_btn, std::move(craft));
    offerIf(row().refining().has_value(), jinglian_btn, [this] { askRefine(); });
}

void DetailBagitemManage::askCraft() {
    need_1 = numbersIn(row().col_31);
    need_2 = numbersIn(row().col_32);
    const auto crafts = [](const std::vector<int>& need) {
        // With 12 of item 154, the recipe "154,2" allows 6 crafts.
        return base::divide(ownedOnCurrentBag(base::at(need, 0)), base::at(need, 1));
    };
    // The scarcer ingredient sets the limit: enough for 6 of one and 4 of the other allows 4. An
    // empty second recipe has to be tested first, as it has no numbers to read.
    const int most = std::min(mostCrafts, need_2.empty() ? crafts(need_1) : std::min(crafts(need_1), crafts(need_2)));
    // A row with a recipe must also list a result, since its first number is read here.
    tmpTargetIndex = base::at(numbersIn(row().col_30), 0);
    // Called for whichever number is selected, so it works out the amounts afresh: 3 crafts of
    // "154,2" ask for 6.
    const auto title = [this](int number) {
        const QString kind = getZBTYpeOF(qToUnderlying(getRowData(tmpTargetIndex).kind()));
        const auto name = [](const std::vector<int>& need) { return nameOf(base::at(need, 0)); };
        const auto count = [number](const std::vector<int>& need) { return number * base::at(need, 1); };
        if (need_2.empty())
            return base::format("合成 {0} X {1}，需要{2} X {3}", kind, number, name(need_1), count(need_1));
        return base::format("合成 {0} X {1}，需要{2}X{3}、{4}X{5}", kind, number, name(need_1), count(need_1),
                            name(need_2), count(need_2));
    };
    askQuantity(most, most, title, [this](int number) {
        object().hide();
        // Sends the number of crafts; the amounts of the ingredients are not part of the request.
        requestCrafts(data, number);
    });
    object().hide();
}

void DetailBagitemManage::askRefine() {
    // There is a rule here, because the button that leads to this shows only for items that have
    // one.
    const Excel::Refining rule = row().refining().value();
    jinglian_num = rule.count;
    jinglian_index = rule.result;
    const auto title = [this](int number) {
        // Names both sides of the trade: at 3 for one, number 2 reads as 6 items given and 2
        // received.
        return base::format("精炼 {0} X {1}，将获得 {2} X {3}", row().name(), number * jinglian_num,
                            nameOf(jinglian_index), number);
    };
    // Counts this stack alone, unlike crafting, which counts what the bag lists, and has no fixed
    // upper limit: 9 items at 3 each allow 3.
    askQuantity(base::divide(data.num, jinglian_num), base::divide(data.num, jinglian_num), title,
                [this](int number) { onNumSelect_jinglian(number, this); });
    object().hide();
}

} // namespace HX
