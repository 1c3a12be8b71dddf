/*
 * Draws a beast slot and decides what a tap on it does. An init stores the record through draw,
 * then binds logo_btn: a filled slot gives up its beast, an empty one sends the player to the
 * picker through pickBeast. A pick for a fusion or rebirth runs the same init again with the new
 * record, which redraws and rebinds the slot. Those slots also read their partners' data to narrow
 * the picker's list.
 */
#include "items/beasts/Mythzb.h"

#include "items/bag/BagManage.h"
#include "items/beasts/Beast.h"
#include "items/beasts/DetailMythzbitemManage.h"
#include "items/beasts/MythzbItem.h"
#include "items/beasts/Playerplane.h"
#include "items/icons/BagItem.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/UIControle.h"

namespace HX {
namespace {

constexpr QColor dormantColor(0x80, 0x80, 0x80);

using PickHandler = std::function<bool(const Veltor::mythzb& picked, const QString& openerPanel)>;

void showPlayerPanel() {
    hub()->playerplane->object().show();
}

/// Trades the player panel for the item picker, in which only beasts are listed.
void pickBeast(BagManage::BeastFilter accepts, PickHandler onPick) {
    hub()->playerplane->object().hide();
    BagManage::of(BagManage::pickerPanel)
        ->selectJLof([](const Veltor::bagitem&) { return false; },
                     [onPick](BagItem* cell, engine::Component* selecter) {
                         // The pick arrives as a BagItem, but the beast is read from the
                         // MythzbItem on the same object. This refers into a reusable cell, so
                         // handlers must copy what they keep.
                         const Veltor::mythzb& beast = cell->object().get<MythzbItem>()->data;
                         // A cell that shows a stack, or nothing, picks no beast.
                         if (cell->data.index > 0 || beast.type <= 0)
                             return false;
                         return onPick(beast, selecter->object().name());
                     },
                     engine::find<RW::UIControle>()->currentUI(), showPlayerPanel, std::move(accepts));
}

// Compares types alone: a beast of a worn type is left out even if its properties differ.
bool isKindNotWorn(const Veltor::mythzb& candidate) {
    return std::ranges::none_of(account()->playermythzbs(),
                                [&](const auto& worn) { return worn.type == candidate.type; });
}

/// The pick is not accepted, so that the picker's back button still works when the player closes the detail.
bool offerToWear(const Veltor::mythzb& picked, const QString& openerPanel) {
    // show has cleared the button and added the wear request; this handler joins it and brings the
    // player back.
    DetailMythzbitemManage::shared()->show(picked)->zb_btn->onClick.add([openerPanel] {
        openPanel(openerPanel);
        showPlayerPanel();
    });
    return false;
}

} // namespace

engine::Text& Mythzb::lineText(int line) const {
    return *std::array{pro_txt_1, pro_txt_2, pro_txt_3, pro_txt_4, pro_txt_5}.at(line);
}

bool Mythzb::isSame(const Veltor::mythzb& mythzb1, const Veltor::mythzb& mythzb2) {
    PATCHABLE_STATIC_R(bool, mythzb1, mythzb2);
    // The lock is not compared, so a record still matches after a toggle. Two beasts alike in type
    // and all five properties match as well.
    return mythzb1.type > 0 && mythzb1.type == mythzb2.type &&
           std::ranges::all_of(beast::lines, [&](auto line) { return mythzb1.*line == mythzb2.*line; });
}

void Mythzb::init(int needlevel, const Veltor::mythzb& worn) {
    PATCHABLE(needlevel, worn);
    const bool isOpen = account()->level >= needlevel;
    needlevel_txt->setText(base::format("{0}级解锁", needlevel));
    needlevel_txt->setActive(!isOpen);
    logo_img->setActive(isOpen);
    if (!isOpen)
        return;
    draw(worn);
    if (isFilled())
        logo_btn->onClick.set(this, [this] { requests().mythzb_setDownZB(data); });
    else
        logo_btn->onClick.set([] { pickBeast(isKindNotWorn, offerToWear); });
}

void Mythzb::initForRonghe(const Veltor::mythzb& held, Mythzb* other) {
    PATCHABLE(held, other);
    relativeMythzb = other;
    const auto matchesOther = [this](const Veltor::mythzb& candidate) {
        const Veltor::mythzb& partner = relativeMythzb->data;
        // An empty partner allows any beast. Beside a filled one of type 3, another of type 3
        // passes if some property differs. The partner is read when the filter runs, not when the
        // tap is bound.
        return !relativeMythzb->isFilled() || (candidate.type == partner.type && !isSame(partner, candidate));
    };
    drawOffering(held, matchesOther, [this](const Veltor::mythzb& next) { initForRonghe(next, relativeMythzb.get()); });
}

void Mythzb::initForZhongsheng(const Veltor::mythzb& held, Mythzb* other1, Mythzb* other2) {
    PATCHABLE(held, other1, other2);
    relativeMythzb1 = other1;
    relativeMythzb2 = other2;
    const auto isFree = [this](const Veltor::mythzb& candidate) {
        // An empty neighbour rules nothing out, because isSame is false for an empty record.
        return !isSame(candidate, relativeMythzb1->data) && !isSame(candidate, relativeMythzb2->data);
    };
    drawOffering(held, isFree, [this](const Veltor::mythzb& next) {
        initForZhongsheng(next, relativeMythzb1.get(), relativeMythzb2.get());
    });
}

void Mythzb::draw(const Veltor::mythzb& shown) {
    data = shown;
    logo_img->setSprite(isFilled() ? beast::spriteOf(data) : engine::find<BagManage>()->emptySprite);
    for (int line = 0; line < beast::lineCount; ++line) {
        const QString text = isFilled() ? beast::describe(data.*beast::lines[line]) : QString();
        lineText(line).setText(text);
        // At level 45 the lines for 30 and 40 are white, and those from 50 on are grey.
        if (!text.isEmpty())
            lineText(line).setColor(account()->level < beast::levelOfLine(line) ? dormantColor : Qt::white);
    }
}

/// A slot whose beast will be given up: a tap empties it, or fills it with a beast that is not locked.
void Mythzb::drawOffering(const Veltor::mythzb& held, Filter accepts, Redraw redraw) {
    needlevel_txt->hide();
    logo_img->show();
    draw(held);
    // Redrawing with an empty record runs the init again, which then binds the picker below.
    if (isFilled())
        return logo_btn->onClick.set(this, [redraw] { redraw({}); });
    logo_btn->onClick.set(this, [accepts, redraw] {
        pickBeast(accepts, [redraw](const Veltor::mythzb& picked, const QString& openerPanel) {
            // A locked beast is refused, and the picker stays open.
            if (picked.mode > 0)
                return false;
            // Stores the beast before leaving the picker; accepting it then makes BagManage show
            // the player panel again and drop the filters.
            redraw(picked);
            openPanel(openerPanel);
            return true;
        });
    });
}

} // namespace HX

#include "moc_Mythzb.cpp"
