#pragma once

#include "engine/Engine.h"

namespace RW {

/// The client's timers. The static members build tasks, which the caller starts on a component of its choice; as a
/// component, it counts `timeBeforeDisable` down whenever it is enabled.
class SetTimeOut : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, timeBeforeDisable, 1)
    SCENE_EVENT(ontimeout)
    SCENE_EVENT(onupdate)
    SCENE_EVENT(onenable)
    SCENE_EVENT(ondisable)
    SCENE_EVENT(onAwake)
    SCRIPT_FIELD(float, m_Timer)
    SCENE_OPTIONAL_REF(engine::Text, text)

public:
    /// Waits, then calls once.
    Q_INVOKABLE static engine::Task CallWithDelay(float delay, std::function<void()> call);
    template <class T>
    static engine::Task CallWithDelay(float delay, std::function<void(std::type_identity_t<T>)> call, T parameter) {
        return CallWithDelay(delay, [call = std::move(call), parameter = std::move(parameter)] { call(parameter); });
    }
    /// Calls at once, and again after every delay.
    Q_INVOKABLE static engine::Task CallWithDelayEver(float delay, std::function<void()> call);
    /// Calls with `times` at once, then with each smaller number down to 1; a delay and a frame later, calls back.
    Q_INVOKABLE static engine::Task CallWithDelayTimes(float delay, int times, std::function<void(int)> call,
                                                       std::function<void()> callback = {});
    /// While `iffunc` holds, waits and calls; a frame after it has failed, calls back.
    Q_INVOKABLE static engine::Task CallWithDelayIf(float delay, std::function<bool()> iffunc,
                                                    std::function<void()> call, std::function<void()> callback = {});

public Q_SLOTS:
    /// Shows the whole seconds left.
    void setText(engine::Text* widget);

private:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
};

} // namespace RW
