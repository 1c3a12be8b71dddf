/*
 * Draws a running expedition at two rates: update moves the bar, caption and marker on from the
 * account's legs and the current time, while refresh sets the buttons and the log when the UI
 * switches. Of all this only the log lines are kept here; the rest is read from the account at
 * each call. Taking the reward just sends a request.
 */
#include "army/expedition/_Yuanzheng.h"

#include "army/expedition/Journey.h"
#include "army/formation/ArmyList.h"
#include "army/formation/BuduiPlane.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/UIControle.h"

namespace HX {
namespace {

/// The line along which the marker travels.
constexpr QPointF trackStart{-276.6, 727.5};
constexpr qreal trackLength = 530;

} // namespace

void _Yuanzheng::start() {
    PATCHABLE();
    engine::find<RW::UIControle>()->onSwitchUI.add(this, &_Yuanzheng::refresh);
    take_btn->onClick.add(this, &_Yuanzheng::take);
    yz_btn->onClick.add(this, [this] { hub()->buduiPlane->showFor(*this, account()->yuanZheng_bings); });
}

void _Yuanzheng::update() {
    PATCHABLE();
    // Without an account or a leg the bar is emptied, and the caption and marker stay as they
    // were.
    const auto player = account();
    if (!player || player->yuanZheng_process.empty())
        return proess_img->setFillAmount(0);
    const auto progress =
        journey::progressAt(player->yuanZheng_process.front(), base::truncate<qint64>(MainUIData::nowTimedelta()));
    text->setText(progress.caption);
    proess_img->setFillAmount(progress.fill);
    // At a fill of 0.5 the marker stands 265 right of its start, at x = -11.6.
    image->setPosition(trackStart + QPointF(progress.fill * trackLength, 0));
}

void _Yuanzheng::refresh() {
    take_btn->setInteractable(journey::isOver(account()->yuanZheng_process));
    yz_btn->setInteractable(account()->yuanZheng_bings.size() > army::slotCount);
    ts.clear();
    if (!isInCurrentPanel(*this))
        return;
    ts = journey::logOf(account()->yuanZheng_process);
    scrollPlane->refill(std::ssize(ts));
    LayoutGroupRect->rebuild();
}

void _Yuanzheng::take() {
    // The test is repeated because the button's state dates from the last UI switch.
    if (!journey::isOver(account()->yuanZheng_process))
        return;
    requests().YuanZheng_take();
    base::log::info("take_btn.onClick");
}

} // namespace HX

#include "moc__Yuanzheng.cpp"
