/*
 * Fills one row of either convoy list. `ScrollCellIndex` resets the row and then goes by the
 * panel's name: the plunder list supplies another player's convoy, the transport panel an offer or
 * the player's own. The record stays in `yunshu`, from which the later callbacks read. A row
 * listens to one event at a time: `Accountinit` at first, then the server clock once it shows a
 * travelling convoy.
 */
#include "city/convoys/YunshuItem.h"

#include "army/formation/BuduiPlane.h"
#include "city/convoys/Convoy.h"
#include "city/convoys/ConvoyOrders.h"
#include "city/convoys/LueduoManage.h"
#include "city/convoys/YunshuManage.h"
#include "city/videos/VideoReward.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/TextControl.h"

namespace HX {
namespace {

// A kind of cargo and the account field that holds the player's stock of it, so that one table
// serves both lookups.
struct Cargo {
    const char* name;
    qint32 Account::*stock;
};

/// Null for an unknown type.
const Cargo* cargoOf(int type) {
    // The order is the type number, counted from 1: type 2 gives `kinds[1]`, 铁矿, while types 0 and
    // 4 give null.
    static constexpr Cargo kinds[]{
        {"粮食", &Account::liangshi}, {"铁矿", &Account::tiekuang}, {"金钱", &Account::jinqian}};
    return type >= 1 && type <= std::ssize(kinds) ? &kinds[type - 1] : nullptr;
}

/// Each grade saves an hour of these.
constexpr int hoursWithoutGrade = 4;

} // namespace

int YunshuItem::yunshu_lueduotimesOF(const std::vector<QString>& lueduodatas) {
    PATCHABLE_STATIC_R(int, lueduodatas);
    const QString mark = convoy::plunderMark();
    // A line counts once, however often the mark occurs in it.
    return static_cast<int>(
        std::ranges::count_if(lueduodatas, [&](const QString& line) { return line.contains(mark); }));
}

QString YunshuItem::nameOftype(int type) {
    PATCHABLE_STATIC_R(QString, type);
    const Cargo* cargo = cargoOf(type);
    return cargo ? cargo->name : "";
}

int YunshuItem::getnumOftype(int type) {
    PATCHABLE_STATIC_R(int, type);
    const Cargo* cargo = cargoOf(type);
    return cargo ? (*account()).*cargo->stock : 0;
}

void YunshuItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    // Ends a clock callback left from an earlier fill. It would write the time left over other
    // text: an offer uses `desc_2_txt` for its duration.
    listenOnlyTo("Accountinit", "onAccountInit");
    bg_yunshuing->hide();
    // Handlers are attached anew below, some with `add`. Without this, a refilled row would send
    // its request once for each fill.
    for (const auto& button : {select_btn, refesh_btn, take_btn, lueduo_btn, detect_btn})
        button->onClick.clear();
    for (const auto& button : {select_btn, refesh_btn, take_btn, dui_btn, lueduo_btn, detect_btn})
        button->hide();
    // `showOffer` hides this text, so a row that showed an offer before needs it back.
    desc_4_txt->show();
    if (panelNameOf(*this) == u"lueduoManage") {
        lueduo_btn->show();
        detect_btn->show();
        return init_lueduo(object().inParents<LueduoManage>()->yunshus.at(idx), idx);
    }
    // Reports written to the panel's log earlier do not outlast a refill of the transport rows.
    onlueduodatas_clear();
    yunshu = object().inParents<YunshuManage>()->yunshus.at(idx);
    // This list holds offers, with role id 0, and the player's own convoy, so an id above zero
    // means the latter.
    if (yunshu.roleId > 0)
        showOwnConvoy(idx);
    else
        showOffer(idx);
}

void YunshuItem::showOffer(int idx) {
    select_btn->show();
    refesh_btn->show();
    const int grade = convoy::gradeOf(yunshu);
    // The same test colours the cargo and enables the button, so the two agree.
    const bool isInStock = getnumOftype(yunshu.start.type) > yunshu.start.num;
    const QString cargo = base::format("{0}W{1}", convoy::shownAmount(yunshu.start), nameOftype(yunshu.start.type));
    // An offer's grade counts from 1, the sprite lists from 0.
    showPictures(grade - 1);
    desc_1_txt->setText("上交物资:" + RW::colored(isInStock ? RW::AutoScale::green_1 : RW::AutoScale::red_1, cargo));
    // Grade 1 takes 3 hours, grade 3 takes 1.
    desc_2_txt->setText(base::format("运输时间:{0}小时", hoursWithoutGrade - grade));
    desc_3_txt->setText(base::format("奖励内容:{0}进贡点", yunshu.start.reward));
    desc_4_txt->hide();
    select_btn->setInteractable(isInStock);
    // The row's index doubles as the offer's number, which works because the panel puts the offers
    // first, in order.
    select_btn->onClick.add([idx] { convoy::dispatch(idx); });
    refesh_btn->onClick.add([idx] { convoy::refresh(idx); });
}

void YunshuItem::showOwnConvoy(int idx) {
    take_btn->show();
    dui_btn->show();
    bg_yunshuing->show();
    // The grade of a travelling convoy counts from 0, so it is the sprite position as it stands.
    showPictures(convoy::gradeOf(yunshu));
    desc_1_txt->setText(cargoLeftText());
    // Writes the time at once instead of leaving the text empty or stale until the next clock
    // event.
    init_yunshuing_callback();
    desc_3_txt->setText(base::format("预估获得:{0}进贡点", yunshu.end.reward));
    // The loss is the difference of the two rounded figures, to match the amounts on display:
    // 25,000 sent and 18,000 left give 2 - 1 = 1W.
    desc_4_txt->setText(base::format("被掠夺次数{0}次，共被抢资源{1}W{2}", yunshu_lueduotimesOF(yunshu.lueduodatas),
                                     convoy::shownAmount(yunshu.start) - convoy::shownAmount(yunshu.end),
                                     nameOftype(yunshu.start.type)));
    listenOnlyTo("onServertimeChanged", "init_yunshuing_callback");
    // Decided at the fill; the clock callback rewrites just the text.
    take_btn->setInteractable(yunshu.time < account()->servertime);
    take_btn->onClick.add([idx] { requests().yunshu_take(idx); });
    dui_btn->onClick.set(this, [this] { hub()->buduiPlane->showFor(*this, account()->yunshu_bings); });
}

void YunshuItem::init_lueduo(const Veltor::yunshu& record, int idx) {
    PATCHABLE(record, idx);
    yunshu = record;
    const int now = account()->servertime;
    // The list was filtered by this rule already, but the server clock may have moved on since.
    lueduo_btn->setInteractable(convoy::isOpenToPlunder(yunshu));
    base::log::info(base::format("{0}:{1}:{2}", yunshu.time, now, now < yunshu.time));
    detect_btn->setInteractable(!convoy::isScouted(yunshu));
    init_lueduo_callback();
    showPictures(convoy::gradeOf(yunshu));
    // The scouting button is enabled just while there is no report on this convoy, and until then
    // its owner stays hidden.
    const QString owner =
        detect_btn->isInteractable() ? "???" : base::format("{0}    (战斗力:{1})", yunshu.name, yunshu.zhandouli);
    desc_1_txt->setText(base::format("运输势力:{0}", owner));
    desc_2_txt->setText(cargoLeftText());
    desc_4_txt->setText(base::format("已被掠夺:{0}/5", yunshu_lueduotimesOF(yunshu.lueduodatas)));
    listenOnlyTo("onServertimeChanged", "init_lueduo_callback");
    // The handlers keep their own copy of the id, so they do not depend on what `yunshu` holds at
    // the press.
    lueduo_btn->onClick.set([roleId = yunshu.roleId] { convoy::plunder(roleId); });
    detect_btn->onClick.set([roleId = yunshu.roleId] { convoy::scout(roleId); });
}

void YunshuItem::init_yunshuing_callback() {
    PATCHABLE();
    desc_2_txt->setText(convoy::timeLeftText(yunshu));
}

void YunshuItem::init_lueduo_callback() {
    PATCHABLE();
    desc_3_txt->setText(convoy::timeLeftText(yunshu));
}

// Reached through `Accountinit` in rows that show an offer; the other kinds have traded that event
// for the clock.
void YunshuItem::onAccountInit() {
    PATCHABLE();
    VideoReward::convoyRefresh.replay();
    VideoReward::convoyScouting.replay();
}

void YunshuItem::onlueduodatas() {
    PATCHABLE();
    // Emptied first, so that a second call does not repeat the lines. A row with no transport
    // panel above it writes nothing.
    onlueduodatas_clear();
    if (const auto panel = object().inParents<YunshuManage>()) {
        for (const QString& line : yunshu.lueduodatas)
            panel->textControl->addContent(line);
    }
}

void YunshuItem::onlueduodatas_clear() {
    PATCHABLE();
    if (const auto panel = object().inParents<YunshuManage>())
        panel->textControl->clear();
}

void YunshuItem::showPictures(int position) {
    // The sprites belong to the transport panel, which is not a parent of the plunder rows, hence
    // the search by type. `value` gives an empty name for a position outside the list.
    const auto transport = engine::find<YunshuManage>();
    logo->setSprite(transport->sprites.value(position));
    logoname->setSprite(transport->sprites2.value(position));
}

QString YunshuItem::cargoLeftText() const {
    return base::format("剩余物资:{0}W{1}", convoy::shownAmount(yunshu.end), nameOftype(yunshu.start.type));
}

void YunshuItem::listenOnlyTo(const QString& event, const QString& handler) {
    // This names no event, so it has to come first: afterwards it would remove the new
    // registration as well.
    Veltor::Event::deregisterOut(this);
    Veltor::Event::registerOut(event, this, handler);
}

} // namespace HX

#include "moc_YunshuItem.cpp"
