// A formation's roles: how they are drawn, and how the player appoints them.

#include "army/formation/ArmyList.h"
#include "army/formation/Chunzhen.h"
#include "army/formation/LocalChunzhenItem.h"
#include "army/generals/Jiangku_buduiItem.h"
#include "army/troops/BuduiItem.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/Util.h"
#include "tables/Items.h"

namespace HX {

using namespace army;
using RW::Util;
using Pro = Jiangku_buduiItem::Pro;

namespace {

/// The widgets of the roles, in the order of their positions.
const QStringList roleWidgets{"Button_1", "Button_2", "qing_1", "qing_2", "d_1", "d_2", "q_1", "q_2", "g_1", "g_2"};
// Indexed by rowOfRole: roles 2 and 3 take the first label, roles 8 and 9 the last.
constexpr std::array rowLabels{"骑", "盾", "枪", "弓"};

/// Whether a widget stands for the strategist or an adjutant, rather than for the commander or a leader.
bool isDeputy(const QString& widgetName) {
    return Util::numberIn(widgetName) >= 2;
}

QString staffEffect(bool isStrategist, const std::vector<int>& pros) {
    constexpr double speedPerPoint = 0.2;
    // A strategist adds Intelligence to Leadership, and each point is worth 0.2, cut to a whole
    // number. A Leadership of 104 gives a commander 20.8, shown as 20; with 150 Intelligence
    // besides, a strategist has 254 points, or 50.8, shown as 50.
    const int points = pros.at(Pro::Leadership) + (isStrategist ? pros.at(Pro::Intelligence) : 0);
    return base::format(isStrategist ? "敌方速度-{0}" : "我方速度+{0}", base::truncate(points * speedPerPoint));
}

/// Why the general cannot be a leader or an adjutant; empty when he can.
QString officerRefusal(const Veltor::bd& general) {
    struct Condition {
        const char* text;
        bool isMet;
    };
    // A number of 0 or less fails the mount condition before any item row is looked up.
    const int mount = general.jlzq.index;
    const std::array conditions{
        Condition{"主公45级", account()->level >= 45},
        Condition{"初始五星将领", BuduiItem::rowDataOf(general.index).baseStar() >= 5},
        Condition{"七星满级", general.maxStar >= 7 && general.level >= 150},
        Condition{"黄品坐骑", mount > 0 && Excel::Items::row(mount).grade() >= Grade::Yellow},
    };
    // Once one condition fails, all four are listed, the met ones in green and the others in red.
    // At level 44 with the rest met, the player sees one red entry and three green ones.
    if (std::ranges::all_of(conditions, &Condition::isMet))
        return {};
    return "统领参军生效条件：" + Util::ListToString(conditions, [](const Condition& condition) {
               return RW::colored(condition.isMet ? RW::AutoScale::green_3 : RW::AutoScale::red_3, condition.text);
           });
}

} // namespace

void Chunzhen::showStaff(const std::vector<int>& positions) {
    for (int role = 0; role < firstOfficer; ++role)
        _setPos_1_2(roleWidgets[role], positions.at(role));
}

// The role number indexes both lists, so roleWidgets must keep the order of the stored positions,
// and the positions must cover all ten roles.
void Chunzhen::showOfficers(const std::vector<int>& positions) {
    for (int role = firstOfficer; role < roleCount; ++role)
        _setPos_3_10(roleWidgets[role], positions.at(role));
}

void Chunzhen::_setPos_1_2(const QString& name, int pos) {
    PATCHABLE(name, pos);
    if (generalIn(pos) <= 0)
        return showStaffTexts(name, {}, {});
    // The attributes come through a callback, which compares their general with the one now in the
    // slot. If the slot has changed hands, it returns false and draws nothing, so an answer for
    // the former general cannot overwrite the plate.
    hub()->showBDdetail(
        generalIn(pos), 0, [self = base::Ref(this), name, pos](int general, const std::vector<int>& pros) {
            if (general != self->generalIn(pos))
                return false;
            self->showStaffTexts(name, BuduiItem::rowDataOf(general).name(), staffEffect(isDeputy(name), pros));
            return true;
        });
}

void Chunzhen::showStaffTexts(const QString& button, const QString& name, const QString& effect) {
    const auto plate = object().child("btns/" + button);
    plate->child("name")->get<engine::Text>()->setText(name);
    plate->child("content")->get<engine::Text>()->setText(effect);
}

void Chunzhen::_setPos_3_10(const QString& name, int pos) {
    PATCHABLE(name, pos);
    const auto text = object().child("texts/" + name)->get<engine::Text>();
    // The widget's place in roleWidgets is its role, so the name must be one of that list. For g_1
    // this is role 8, in row 3; position 2 then names slot 3 * 3 + 2 = 11. Position 0 names slot
    // 0, for which generalIn gives 0.
    const int role = static_cast<int>(roleWidgets.indexOf(name));
    const char* troop = rowLabels.at(rowOfRole(role));
    const char* effect = isDeputy(name) ? "技命中" : "技伤害";
    const auto general = account()->getBDof(generalIn(slotOf(role, pos)));
    if (!general)
        return text->setText(base::format("???|{0} {1}+???", troop, effect));
    const int percent = Jiangku_buduiItem::proOf(*general, isDeputy(name) ? Pro::Intelligence : Pro::Force);
    text->setText(
        base::format("{0}|{1} {2}+{3}%", BuduiItem::rowDataOf(general->index).name(), troop, effect, percent));
}

void Chunzhen::select(SlotAction init, SlotAction callback) {
    PATCHABLE(init, callback);
    // The first slot's button stands for all: while it is disabled, a press neither starts nor
    // ends a choice.
    if (!localChunzhenItems.at(0)->btn->isInteractable())
        return;
    // A visible overlay means that a choice is open or that its result is still on display. This
    // press then only clears it, and the next one starts a new choice.
    if (std::ranges::any_of(localChunzhenItems, [](const auto& slot) { return !slot->isselect(); }))
        return leaveSelectMode();
    // Empty slots are included, because LocalChunzhenItem::click ignores taps only while
    // isselecting is set. Without it, a tap meant as a choice could empty a slot or open the
    // picker.
    for (const auto& slot : localChunzhenItems)
        slot->isselecting = true;
    for (const auto& slot : localChunzhenItems) {
        if (!slot->bd())
            continue;
        // init decides which slots are covered. The present holder stays uncovered, so a tap on
        // him does not reach the callback.
        init(slot.get());
        slot->overlay->onClick.set([slot, callback] { callback(slot.get()); });
    }
}

void Chunzhen::leaveSelectMode() {
    for (const auto& slot : localChunzhenItems) {
        slot->setIsselect(true);
        slot->isselecting = false;
    }
}

void Chunzhen::setPos_1_2(const QString& name) {
    PATCHABLE(name);
    // Button_1 is role 0 and Button_2 is role 1. A staff position is itself a slot number, so it
    // leads straight to the general; a role that is not appointed gives 0, the number of an empty
    // slot.
    const int holder = generalIn(poss().at(Util::numberIn(name) - 1));
    select([holder](LocalChunzhenItem* slot) { slot->setIsselect(slot->jlindex() == holder); },
           [this, name](LocalChunzhenItem* slot) { appointStaff(name, *slot); });
}

void Chunzhen::appointStaff(const QString& button, LocalChunzhenItem& slot) {
    // An overlay left over from an earlier round may lie on a slot that has been emptied since.
    if (iscanntChange || !slot.bd())
        return;
    const int role = Util::numberIn(button) - 1;
    const int number = numberOf(&slot);
    // The staff are roles 0 and 1, so 1 - role is the other one. With the commander in slot 5,
    // choosing slot 5 for the strategist only shows the notice, and the stored roles stay as they
    // are.
    if (const int otherRole = 1 - role; poss().at(otherRole) == number)
        return toast("军团长与军师不能为同一武将");
    for (const auto& each : localChunzhenItems)
        each->setIsselect(each.get() == &slot);
    setPosition(role, number);
    _setPos_1_2(button, number);
}

void Chunzhen::setPos_3_10(const QString& name) {
    PATCHABLE(name);
    const int rank = Util::numberIn(name);
    // The roles as they were at the press: each choice of this round is made on them, and they are stored whole.
    const auto positions = std::make_shared<std::vector<int>>(poss());
    // Each slot looks up the role of its own row, so one press marks the holders in all four rows.
    // For rank 2, slot 8 lies in row 2 and gives role 2 + 4 + 1 = 7; a stored position of 2 names
    // slot 6 + 2 = 8, which therefore stays uncovered.
    const auto markHolder = [this, rank, positions](LocalChunzhenItem* slot) {
        const int role = officerRole(rowOf(numberOf(slot)), rank);
        slot->setIsselect(slotOf(role, positions->at(role)) == numberOf(slot));
    };
    // The overlays' actions share the list and keep it alive after this call, so choices in
    // several rows add up in it.
    select(markHolder, [this, rank, positions](LocalChunzhenItem* slot) { appointOfficer(rank, *slot, *positions); });
}

void Chunzhen::appointOfficer(int rank, LocalChunzhenItem& slot, std::vector<int>& positions) {
    const auto general = slot.bd();
    if (iscanntChange || !general)
        return;
    const QString refusal = officerRefusal(*general);
    if (!refusal.isEmpty())
        toast(refusal);
    // A refusal also takes the role from whoever held it.
    const int position = refusal.isEmpty() ? columnOf(numberOf(&slot)) : 0;
    // The row comes from the general's troop, but the column from his slot. The two fit together
    // while he stands in a row of his own troop, which the slot's picker filter sees to.
    const int row = BuduiItem::bingzhongOf(general->index) - 1;
    // Only this row is covered again, so the marks in the other rows stay; the chosen slot is then
    // uncovered if he was accepted.
    for (int column = 0; column < columnCount; ++column)
        localChunzhenItems.at(row * columnCount + column)->setIsselect(false);
    slot.setIsselect(position > 0);

    const int role = officerRole(row, rank);
    positions.at(role) = position;
    setPoss(positions);
    _setPos_3_10(base::at(roleWidgets, role), position);
}

void Chunzhen::setPosition(int role, int position) {
    // The list is read afresh, so the other nine positions are written back just as they are
    // stored.
    auto positions = poss();
    positions.at(role) = position;
    setPoss(positions);
}

void Chunzhen::vacateRolesOf(int slotNumber) {
    auto positions = poss();
    for (int role = 0; role < roleCount; ++role) {
        // An officer's position counts from the first slot of his row, even one beyond the row's three columns.
        const int named = role < firstOfficer ? positions[role] : positions[role] + rowOfRole(role) * columnCount;
        if (named == slotNumber)
            positions[role] = 0;
    }
    // Stored before the redraw, because showOfficers below is given the positions read back from
    // the settings.
    setPoss(positions);
    // A staff plate is only ever cleared here; one whose slot still holds a general keeps its
    // text, without asking for his attributes again.
    for (int role = 0; role < firstOfficer; ++role) {
        if (generalIn(positions[role]) <= 0)
            showStaffTexts(roleWidgets[role], {}, {});
    }
    showOfficers(poss());
}

} // namespace HX
