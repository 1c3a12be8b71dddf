/*
 * Draws one gear slot and runs the exchange of its piece. init stores the piece, draws it and
 * gives the button one of two actions: take the piece off, or open the bag's picker with a filter
 * for this slot and general. A pick goes through a Fitting, which sends the request and leads back
 * to the general's detail. Exclusive gear takes a detour through a warning, whose two buttons then
 * do the leading back.
 */
#include "army/detail/ZBitem.h"

#include "army/detail/SkillPlane.h"
#include "army/detail/ZBcontonContronl.h"
#include "army/generals/Ku_bings.h"
#include "items/bag/BagManage.h"
#include "items/detail/Gear.h"
#include "items/icons/BagItem.h"
#include "items/icons/ItemFamily.h"
#include "shell/Screen.h"
#include "shell/dialogs/Comfirm_cacle_MSG.h"
#include "shell/main/MainUIData.h"

namespace HX {
namespace {

using Excel::Items;

constexpr char generalsPanel[] = "ku_bings";
/// Item kinds that lie this far apart go into the same slot.
constexpr int kindsPerFamily = 5;

// Growth is a percentage of the base for each level, in whole numbers: base 15, level 3 and 10
// percent give 15 + 450 / 100 = 19. The division comes last, since 10 / 100 alone would already be
// 0.
int reinforced(int base, int level, int growthPercent) {
    return base + level * base * growthPercent / 100;
}

/// Exclusive gear asks only for its owner, whatever his stars.
bool fits(const Excel::ItemRow& item, const Veltor::bd& general, GearSlot slot) {
    // The slot is checked for exclusive gear too; the owner test below replaces just the check of
    // suitability.
    if (item.slot() != slot)
        return false;
    return item.exclusiveGeneral() > 0 ? item.exclusiveGeneral() == general.index : gear::suits(item, general);
}

/// A trip from a general's detail to the item picker and back.
class Fitting {
public:
    Fitting(int general, SkillPlane& detail) : m_general(general), m_detail(&detail) {}

    /// `stack` is copied: a push may give its cell another while the warning is open.
    void pick(const Veltor::bagitem& stack) {
        const Excel::ItemRow& item = Items::row(stack.index);
        // Must be set before putOn or the dialog, because leavePicker reads it to learn whether
        // the warning has taken over the way back.
        m_isAsking = item.exclusiveGeneral() > 0;
        if (!m_isAsking)
            return putOn(stack);
        // Both buttons of the warning hold their own copy of the trip, so they don't depend on how
        // long the picker keeps the shared one.
        confirm(gear::exclusiveWarning(item), [trip = *this, stack] {
            trip.putOn(stack);
            trip.returnToGeneral();
        });
        hub()->comfirm_cancle_MSG->cancle_btn->onClick.add([trip = *this] { trip.returnToGeneral(); });
    }

    // For a plain piece the way back starts here. While the warning is open it would start too
    // early, before the player has confirmed or cancelled.
    void leavePicker() const {
        if (!m_isAsking)
            returnToGeneral();
    }

private:
    void putOn(const Veltor::bagitem& stack) const {
        requests().setUpZB(stack.index, stack.index_2, stack.index_3, m_general);
    }

    /// The server's answer opens the detail again.
    void returnToGeneral() const {
        // The content index is read at this moment, so the detail is requested with the tab that
        // it has now.
        requests().showBDdetail(m_general, m_detail->contentIndex());
        openPanel(generalsPanel);
    }

    int m_general;
    base::Ref<SkillPlane> m_detail;
    bool m_isAsking = false;
};

} // namespace

int ZBitem::attackOf(int index, int level_Qianghua) {
    PATCHABLE_STATIC_R(int, index, level_Qianghua);
    const Excel::ItemRow& item = Items::row(index);
    return reinforced(item.baseAttack(), level_Qianghua, item.growthPercent());
}

int ZBitem::defendOf(int index, int level_Qianghua) {
    PATCHABLE_STATIC_R(int, index, level_Qianghua);
    const Excel::ItemRow& item = Items::row(index);
    return reinforced(item.baseDefence(), level_Qianghua, item.growthPercent());
}

int ZBitem::type() const {
    PATCHABLE_R(int);
    // The slot's object must carry its number in its name, since pickFromStore derives the gear
    // slot from it.
    return numberInName(*this);
}

void ZBitem::init(const Veltor::zb& piece, const Veltor::bd& general, SkillPlane* skillPlane) {
    PATCHABLE(piece, general, skillPlane);
    zb = piece;
    // Reads zb, so the piece has to be stored first.
    init_onBagitemsChanged_2();
    const bool isFilled = zb.index >= ItemId::CommonGear.first;
    name_txt->setActive(isFilled);
    desc_text->setActive(isFilled);
    const base::Ref detail = skillPlane;
    if (isFilled) {
        name_txt->setText(gear::nameOf(zb));
        desc_text->setText(gear::bonusLinesOf(zb));
        // The wearer is captured as a number and the piece is read from zb at the tap. set is used
        // because init may run again on the same slot for another piece.
        logo_btn->onClick.set(this, [this, wearer = general.index, detail] { takeOff(wearer, *detail); });
    } else {
        logo_btn->setSprite(engine::find<BagManage>()->emptySprite);
        logo_btn->onClick.set(this, [this, general, detail] { pickFromStore(general, *detail); });
    }
}

void ZBitem::init_onBagitemsChanged_2() {
    PATCHABLE();
    // Both marks are hidden first, as a slot that is drawn again may still show those of its
    // former piece.
    chart_2_img->hide();
    chart_3_img->hide();
    // The ranges are tested from the top: above FineGear.last the variant with affixes draws the
    // piece, from StarSoul down the bag's empty sprite stands in, and at None or below the icon
    // stays as it is.
    if (zb.index > ItemId::FineGear.last)
        onBagitemsChanged_2();
    else if (zb.index > ItemId::None)
        logo_img->setSprite(zb.index > ItemId::StarSoul ? iconOf(zb.index) : engine::find<BagManage>()->emptySprite);
}

void ZBitem::onBagitemsChanged_2() {
    PATCHABLE();
    logo_img->setSprite(iconOf(zb.index));
    showAffixMark(*chart_2_img, zb.index_2);
    showAffixMark(*chart_3_img, zb.index_3);
}

void ZBitem::takeOff(int general, SkillPlane& detail) {
    // Exclusive gear stays on: the tap sends nothing and leaves the detail open.
    if (Items::row(zb.index).exclusiveGeneral() > 0)
        return;
    requests().setDownZB(zb.index, zb.index_2, zb.index_3, general);
    detail.object().hide();
}

void ZBitem::pickFromStore(const Veltor::bd& general, SkillPlane& detail) {
    // Kinds 2, 7 and 12 all leave the remainder 2 and so share a slot.
    const auto slot = static_cast<GearSlot>(type() % kindsPerFamily);
    // The general and the slot are captured by value, because the picker uses the filter after
    // this method has returned.
    const auto canWear = [general, slot](const Veltor::bagitem& stack) {
        // The test for None comes first, so that no item row is looked up for an empty stack.
        return stack.index > ItemId::None && fits(Items::row(stack.index), general, slot);
    };
    // Shared by onPick and leavePicker: what pick notes about the warning must be visible to the
    // other callback, which two copies would prevent.
    const auto trip = std::make_shared<Fitting>(general.index, detail);
    const auto onPick = [trip](BagItem* cell, engine::Component* /*selecter*/) {
        if (cell->data.index <= ItemId::None)
            return false; // a cell that shows a beast, or nothing, holds no gear
        trip->pick(cell->data);
        return true;
    };
    const auto noBeast = [](const Veltor::mythzb&) { return false; };
    const auto generals = engine::findObject(generalsPanel)->get<Ku_bings>();
    const auto picker = BagManage::of(BagManage::pickerPanel);
    picker->selectJLof(canWear, onPick, generals.get(), std::bind_front(&Fitting::leavePicker, trip), noBeast);
    detail.object().hide();
}

} // namespace HX

#include "moc_ZBitem.cpp"
