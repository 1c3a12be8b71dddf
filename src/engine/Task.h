#pragma once

#include "base/Ref.h"

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class SceneObject;

/// What a task waits for: `co_await engine::seconds(0.5)`.
struct Wait {
    std::chrono::microseconds span{};
    bool isEndOfFrame = false;
};

/// A wait of zero or less lasts until the next frame.
Wait seconds(double count);
inline Wait nextFrame() {
    return {};
}
inline Wait endOfFrame() {
    return {.isEndOfFrame = true};
}

/// A coroutine on the game clock. It does nothing until `Component::startTask` runs its first step, and dies when that
/// component's object is deactivated or destroyed. Copies are handles to the same task.
///
/// Write it as a function or a method that takes its arguments by value: a lambda's captures do not outlive the call.
class Task {
    Q_GADGET

public:
    struct promise_type {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) { return wait = next, std::suspend_always{}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait;
    };

    Task() = default;

    /// Whether it has been started and has not ended.
    Q_INVOKABLE bool isRunning() const;
    /// No further step runs. Harmless on a task that is empty or has ended.
    Q_INVOKABLE void stop() const;

private:
    friend class Scheduler;
    struct State;

    explicit Task(std::coroutine_handle<promise_type> coroutine);

    std::shared_ptr<State> m_state;
};

/// Steps the running tasks; a part of the stage's loop.
class Scheduler {
public:
    ~Scheduler();

    void start(const Task& task, SceneObject& owner);
    void stopAllOf(const SceneObject& owner);

    /// Moves the game clock on and steps the tasks that are due.
    void advance(std::chrono::microseconds span);
    void endFrame();

private:
    void step(Task task);
    void stepAll(bool isEndOfFrame);

    std::chrono::microseconds m_now{};
    std::vector<Task> m_tasks;
};

/// An easing curve maps the elapsed share of a tween to its progress.
using Easing = double (*)(double);
double linear(double share);
double easeOutExpo(double share);

/// A task that calls `apply` with a progress from 0 to 1, once a frame for `duration` seconds.
Task tween(double duration, Easing easing, std::function<void(double)> apply);

} // namespace engine
