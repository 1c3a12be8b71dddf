/*
 * Offers delayed and repeated calls as coroutine tasks, and a countdown component. The static
 * members only build a task, which runs on the component that the caller starts it on. The
 * countdown is refilled in `onEnable`, runs down in `update`, and disables the component when it
 * is over. The coroutines take their callables by value, because a reference could dangle once the
 * coroutine is suspended.
 */
#include "shell/rw/SetTimeOut.h"

#include "base/Numbers.h"

namespace RW {
namespace {

using Call = std::function<void()>;

engine::Task once(float delay, Call call) {
    co_await engine::seconds(delay);
    call();
}

// The loop has no end condition, so the task lasts until its owner stops it or a call throws.
engine::Task forEver(float delay, Call call) {
    while (true) {
        call();
        co_await engine::seconds(delay);
    }
}

// With `times` 3 and a delay of 1, `call` gets 3, 2 and 1 at 0, 1 and 2 seconds, and `callback`
// follows a frame after the third. With `times` at 0 or below, only `callback` runs.
engine::Task counted(float delay, int times, std::function<void(int)> call, Call callback) {
    for (; times > 0; --times) {
        call(times);
        co_await engine::seconds(delay);
    }
    co_await engine::nextFrame();
    if (callback)
        callback();
}

// The condition is tested before the wait and not after it, so `call` still runs when the
// condition turns false during the delay.
engine::Task conditional(float delay, std::function<bool()> holds, Call call, Call callback) {
    while (holds()) {
        co_await engine::seconds(delay);
        call();
    }
    co_await engine::nextFrame();
    if (callback)
        callback();
}

} // namespace

engine::Task SetTimeOut::CallWithDelay(float delay, Call call) {
    PATCHABLE_STATIC_R(engine::Task, delay, call);
    return once(delay, std::move(call));
}

engine::Task SetTimeOut::CallWithDelayEver(float delay, Call call) {
    PATCHABLE_STATIC_R(engine::Task, delay, call);
    return forEver(delay, std::move(call));
}

engine::Task SetTimeOut::CallWithDelayTimes(float delay, int times, std::function<void(int)> call, Call callback) {
    PATCHABLE_STATIC_R(engine::Task, delay, times, call, callback);
    return counted(delay, times, std::move(call), std::move(callback));
}

engine::Task SetTimeOut::CallWithDelayIf(float delay, std::function<bool()> iffunc, Call call, Call callback) {
    PATCHABLE_STATIC_R(engine::Task, delay, iffunc, call, callback);
    return conditional(delay, std::move(iffunc), std::move(call), std::move(callback));
}

void SetTimeOut::setText(engine::Text* widget) {
    PATCHABLE(widget);
    text = widget;
    // A caption that reads "End" is left as it is. Otherwise the fraction is cut off: 2.9 seconds
    // left shows as 2.
    if (text->text() != u"End")
        text->setNumber(base::truncate(m_Timer));
}

void SetTimeOut::awake() {
    PATCHABLE();
    onAwake.invoke();
}

void SetTimeOut::onEnable() {
    PATCHABLE();
    m_Timer = timeBeforeDisable;
    onenable.invoke();
}

void SetTimeOut::start() {
    PATCHABLE();
    onenable.invoke();
}

void SetTimeOut::update() {
    PATCHABLE();
    m_Timer -= static_cast<float>(engine::stage().deltaTime());
    onupdate.invoke();
    // Zero is not yet a timeout: from 1 second in frames of 0.25, the fourth frame reaches 0 and
    // the fifth, at -0.25, ends the countdown.
    if (m_Timer < 0) {
        // Disabled before `ontimeout` is raised, so a listener may enable the component again for
        // another round without being overruled.
        setEnabled(false);
        ontimeout.invoke();
    }
}

void SetTimeOut::onDisable() {
    PATCHABLE();
    ondisable.invoke();
}

} // namespace RW

#include "moc_SetTimeOut.cpp"
