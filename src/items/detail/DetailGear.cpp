/*
 * Fills the item detail for a piece of gear and carries out what its buttons offer, equipping and
 * decomposing. `zb_show` writes the texts and hangs `equip` and a decompose question on the
 * buttons. `equip` leads an exclusive piece to a confirmation for its one owner, and lets the
 * player choose a general for other gear. These paths end in `requestEquip` or `requestDecompose`,
 * or in a toast when a condition fails. The callbacks read `data` when they run, not when the
 * question is put, so it has to stay the same until the answer.
 */
#include "army/detail/Zqcontent.h"
#include "army/troops/BuduiItem.h"
#include "items/bag/BagManage.h"
#include "items/detail/DetailBagitemManage.h"
#include "items/detail/Gear.h"
#include "shell/Screen.h"
#include "shell/rw/Util.h"
#include "tables/Generals.h"

namespace HX {
namespace {

constexpr int mostLuckyPoints = 99999;

const QString& ownerNameOf(const Excel::ItemRow& item) {
    return BuduiItem::rowDataOf(item.exclusiveGeneral()).name();
}

/// The item that a piece falls into and how many of it, "174,1"; nothing where it cannot be decomposed.
std::vector<int> decompositionOf(const Excel::ItemRow& item) {
    return RW::Util::stringArrayToIntArray(item.col_40);
}

QString requirementOf(const Excel::ItemRow& item) {
    const QString stars = base::format("星级条件：{0}星", RW::Util::numToChinese(item.requiredStar()));
    return item.requiredKind() > GeneralKind::Any ? base::format("{0}{1}将", stars, nameOf(item.requiredKind()))
                                                  : stars;
}

QString descriptionOf(const Veltor::bagitem& stack) {
    const Excel::ItemRow& item = Excel::Items::row(stack.index);
    QString text = item.exclusiveGeneral() > 0 ? base::format("{0}的专属装备\n", ownerNameOf(item)) : QString();
    text += gear::bonusLinesOf(stack);
    for (const int number : item.mountSkills()) {
        const Excel::MountSkillRow& skill = Zqcontent::rowDataOf(number);
        text = base::format("{0}\n{1}：{2}", text, skill.name(), skill.description());
    }
    return text;
}

void requestEquip(const Veltor::bagitem& stack, const Veltor::bd& general) {
    // All three numbers are sent, so that the request names the piece with its affixes and not
    // just its base.
    requests().setUpZB(stack.index, stack.index_2, stack.index_3, general.index);
}

void requestDecompose(const Veltor::bagitem& stack, int count) {
    requests().fenjie_zb(stack.index, stack.index_2, stack.index_3, count);
}

} // namespace

void DetailBagitemManage::zb_show() {
    PATCHABLE();
    require_txt->setText(requirementOf(row()));
    name_txt->setText(gear::nameOf(data));
    desc_txt->setText(descriptionOf(data));
    offer(zb_btn, [this] { equip(); });
    offerIf(!decompositionOf(row()).empty(), fenjie_btn, [this] { askDecompose(); });
    // Comes after `offerIf` because both work on `fenjie_btn`, and for a composed base the lucky
    // points question has to be the last one offered.
    if (ItemId::ComposedBases.contains(data.index))
        offer(fenjie_btn, [this] { askDecomposeForLuck(); });
}

void DetailBagitemManage::onzbhandle_314_347() {
    PATCHABLE();
    object().hide();
    // A missing general and one with too few stars end in the same toast. The confirmation keeps
    // its own copy of the general and does not depend on this local.
    const auto owner = account()->getBDof(row().exclusiveGeneral());
    if (owner && owner->maxStar >= row().requiredStar())
        confirm(gear::exclusiveWarning(row()), [this, owner = *owner] { requestEquip(data, owner); });
    else
        toast(base::format("需要 {0}星 {1}", row().requiredStar(), ownerNameOf(row())));
}

void DetailBagitemManage::equip() {
    if (row().exclusiveGeneral() > 0)
        return onzbhandle_314_347();
    const auto canWear = [&item = row()](const Veltor::bd& general) {
        // A general whose slot is taken does not qualify, so this path does not replace a worn
        // piece.
        return gear::suits(item, general) && gear::wornBy(general, item.slot()).index <= 0;
    };
    chooseGeneral(BagManage::warehousePanel, BagManage::of(BagManage::warehousePanel).get(), canWear,
                  [this](const Veltor::bd& general) { requestEquip(data, general); });
}

void DetailBagitemManage::askDecompose() {
    const std::vector<int> yield = decompositionOf(row());
    // With a yield of "174,1", choosing 3 pieces announces 3 * 1 of item 174.
    const auto title = [this, target = base::at(yield, 0), per = base::at(yield, 1)](int number) {
        return base::format("分解 {0} X {1}，将获得 {2} X {3}", row().name(), number, getRowData(target).name(),
                            number * per);
    };
    askQuantity(data.num, data.num, title, [this](int number) {
        object().hide();
        requestDecompose(data, number);
    });
    object().hide();
}

void DetailBagitemManage::askDecomposeForLuck() {
    object().hide();
    confirm("分解装备，将获得幸运点500", [this] {
        // Tested on confirmation, so points gained while the question was open count too.
        if (account()->onlinePoint > mostLuckyPoints)
            toast("幸运点已满");
        else
            requestDecompose(data, 1);
    });
}

} // namespace HX
