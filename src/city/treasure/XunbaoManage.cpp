/*
 * Acts out a roll on the treasure board: the die spins, the marker walks the number of squares the
 * account already holds, and then the reward is requested. The roll button is disabled from the
 * start of a roll until the end of its walk and so also tells whether one is under way. In the
 * auto mode the end of one walk starts the next roll. Both coroutines hold the player who rolled,
 * so that a re-login during a wait is noticed.
 */
#include "city/treasure/XunbaoManage.h"

#include "city/treasure/DiceManage.h"
#include "city/treasure/XunbaoItem.h"
#include "net/app/VeltorApp.h"
#include "shell/Price.h"
#include "shell/Screen.h"

namespace HX {
namespace {

constexpr Price rollPrice{&Account::jifen, 100, "需要积分{0}"};
constexpr double spinSeconds = 1;
constexpr double stepSeconds = 0.5;

} // namespace

void XunbaoManage::RamdonDice() {
    PATCHABLE();
    if (!Veltor::VeltorApp::app)
        return;
    const bool canPay = rollPrice.check();
    // A player who cannot pay gets the button back, which is also how an auto run ends its chain
    // of rolls when the points run out.
    rollButton().setInteractable(!canPay);
    if (canPay)
        startTask(spin(account()));
}

void XunbaoManage::onXunbaosChanged() {
    PATCHABLE();
    const auto& rewards = account()->xunbaos;
    // Goes by the shorter of the two lists; squares without a reward keep what they show.
    for (size_t square = 0; square < std::min(rewards.size(), xunbaoItems.size()); ++square)
        xunbaoItems[square]->init_2(rewards[square]);
    // Has to follow the filling, which clears the marker of each square it touches.
    setXunbaoIndex(account()->xunbaoIndex);
}

void XunbaoManage::start() {
    PATCHABLE();
    if (account()) {
        setXunbaoIndex(account()->xunbaoIndex);
        onXunbaosChanged();
    }
    rollButton().onClick.set(this, &XunbaoManage::RamdonDice);
    auto_btn->onClick.set(this, &XunbaoManage::offerAutoMode);
    auto_bg_btn->onClick.add(this, [this] {
        setAuto(false);
        toast("自动寻宝已结束");
    });
    Veltor::Event::registerOut("onXunbaosChanged", this, "onXunbaosChanged");
    Veltor::Event::registerOut("onchoujiang", this, "onchoujiang");
}

void XunbaoManage::onApplicationFocus(bool hasFocus) {
    PATCHABLE(hasFocus);
    // Only the walk is cut short. While the die still spins, m_walk is not yet this roll's walk,
    // and the spin goes on.
    if (hasFocus || !m_walk.isRunning())
        return;
    m_walk.stop();
    rollButton().setInteractable(true);
    // The marker goes to the square the account names, wherever the walk had got to.
    if (account())
        setXunbaoIndex(account()->xunbaoIndex);
}

void XunbaoManage::offerAutoMode() {
    if (!rollPrice.check())
        return;
    confirm("后台自动寻宝，点确定开始\n(点任意位置结束)", [this] {
        setAuto(true);
        // A disabled button means that a roll is under way; its walk sees the auto mode at the end
        // and rolls on by itself.
        if (rollButton().isInteractable())
            RamdonDice();
    });
}

engine::Task XunbaoManage::spin(base::Ref<Account> player) {
    dice->israndom = true;
    co_await engine::seconds(spinSeconds);
    dice->israndom = false;
    m_walk = startTask(walk(std::move(player)));
}

/// Whenever a re-login has taken away the player who rolled, even for a moment, the walk ends without a word.
engine::Task XunbaoManage::walk(base::Ref<Account> player) {
    const int squares = static_cast<int>(xunbaoItems.size());
    // With no squares the steps come to 0, so the loop's modulo cannot divide by zero.
    const int steps = isLoggedIn(player) ? std::clamp(player->random_xunbaoIndex_numDice, 0, squares) : 0;
    // Faces count from 0, so four steps show face 3, which numDice reads as 4.
    if (steps > 0)
        dice->setNumDice(steps - 1);
    for (int step = 0; step < steps && isLoggedIn(player); ++step) {
        // Wraps at the end of the board: on 24 squares, three steps from 22 lead to 23, 0 and 1.
        setXunbaoIndex((xunbaoIndex() + 1) % squares);
        co_await engine::seconds(stepSeconds);
    }
    if (isLoggedIn(player))
        co_await engine::nextFrame();

    if (!isLoggedIn(player)) {
        // The button is freed here too, or it would stay disabled for the player who has logged in
        // since.
        rollButton().setInteractable(true);
        co_return;
    }
    requests().getXunbaoReward(player->random_xunbaoIndex_numDice);
    // Must come before the next roll, which disables the button again.
    rollButton().setInteractable(true);
    if (isauto())
        RamdonDice();
}

engine::Button& XunbaoManage::rollButton() const {
    return *dice->object().get<engine::Button>();
}

} // namespace HX

#include "moc_XunbaoManage.cpp"
