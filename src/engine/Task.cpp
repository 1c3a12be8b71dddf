/*
 * Runs coroutines on the game clock. Scheduler::start() gives a task its owner and runs it up to
 * its first wait; from then on advance() steps those whose time has come and endFrame() those that
 * wait for the end of the frame. stop() only marks the shared state, and endFrame() clears the
 * marked tasks out.
 */
#include "engine/Task.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/Stage.h"

#include <cmath>

namespace engine {

struct Task::State {
    ~State() { coroutine.destroy(); }

    std::coroutine_handle<promise_type> coroutine;
    const SceneObject* owner = nullptr; // set from the start on
    bool hasEnded = false;
    std::chrono::microseconds dueAt{};
};

Wait seconds(double count) {
    // Clamped before the conversion, which keeps the result within 1e15 microseconds. A count of
    // 0.5 gives 500000.
    return {.span = std::chrono::microseconds(base::truncate<qint64>(std::round(std::clamp(count, 0.0, 1e9) * 1e6)))};
}

Task::Task(std::coroutine_handle<promise_type> coroutine) : m_state(std::make_shared<State>()) {
    m_state->coroutine = coroutine;
}

bool Task::isRunning() const {
    return m_state && m_state->owner && !m_state->hasEnded;
}

void Task::stop() const {
    if (m_state)
        m_state->hasEnded = true;
}

Scheduler::~Scheduler() {
    for (const Task& task : m_tasks)
        task.stop();
}

void Scheduler::start(const Task& task, SceneObject& owner) {
    if (!task.m_state || task.m_state->owner || task.m_state->hasEnded)
        throw base::Error(QStringLiteral("a task can be started only once"));
    if (!owner.isActiveInHierarchy())
        return task.stop();
    task.m_state->owner = &owner;
    // Listed before its first step, so that stopAllOf() finds it if that step switches the owner
    // off.
    m_tasks.push_back(task);
    step(task);
}

void Scheduler::stopAllOf(const SceneObject& owner) {
    for (const Task& task : m_tasks) {
        if (task.m_state->owner == &owner)
            task.stop();
    }
}

void Scheduler::advance(std::chrono::microseconds span) {
    m_now += span;
    stepAll(false);
}

void Scheduler::endFrame() {
    stepAll(true);
    std::erase_if(m_tasks, [](const Task& task) { return !task.isRunning(); });
}

// Takes a copy of the handle, since a step may start tasks and so move m_tasks in memory.
void Scheduler::step(Task task) {
    Task::State& state = *task.m_state;
    // unhandled_exception() rethrows, so a failing task throws out of resume() and ends here.
    if (!base::guarded("task", [&] { state.coroutine.resume(); }) || state.coroutine.done())
        return task.stop();
    // At least a tick ahead, so that even a wait of nothing is not over within the frame that began it.
    state.dueAt = m_now + std::max(state.coroutine.promise().wait.span, std::chrono::microseconds(1));
}

void Scheduler::stepAll(bool isEndOfFrame) {
    // By position, and only the tasks present now: a step may start others.
    for (size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        const Task::State& state = *m_tasks[i].m_state;
        if (state.hasEnded || state.coroutine.promise().wait.isEndOfFrame != isEndOfFrame)
            continue;
        if (isEndOfFrame || state.dueAt <= m_now)
            step(m_tasks[i]);
    }
}

double linear(double share) {
    return share;
}

double easeOutExpo(double share) {
    // The formula reaches only 1 - 1/1024 at a share of 1, so the end is set by hand.
    return share >= 1 ? 1 : 1 - std::exp2(-10 * share);
}

Task tween(double duration, Easing easing, std::function<void(double)> apply) {
    // A duration of zero or less skips the loop and its division, which leaves apply(1) alone.
    for (double elapsed = 0; elapsed < duration; elapsed += stage().deltaTime()) {
        apply(easing(elapsed / duration));
        co_await nextFrame();
    }
    apply(1);
}

} // namespace engine

#include "moc_Task.cpp"
