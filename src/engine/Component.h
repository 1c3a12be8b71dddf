#pragma once

#include "base/Patch.h"
#include "base/Ref.h"
#include "base/Reflection.h"
#include "engine/Listeners.h"
#include "engine/SceneFields.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"

#include <QQmlParserStatus>
#include <qqml.h>

namespace engine {

/// Behaviour attached to a scene object: the nearest one around the place where the scene declares it.
///
/// When an object first becomes active, all the components at and below it get `awake` and `onEnable`, and then all
/// get `start`: children before parents, siblings in scene order. An error in a hook is logged and ends that hook.
class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(engine::SceneObject* object READ objectOrNull CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)

public:
    Component();
    ~Component() override;

    /// The scene object that carries this component.
    SceneObject& object() const;

    /// A disabled component gets no frames or physics steps; its tasks go on.
    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool isEnabled);

    /// Runs the task's first step now. On an inactive object the task is dropped.
    Q_INVOKABLE engine::Task startTask(const engine::Task& task);

    /// Removes this component alone; it is deleted at the end of the frame.
    Q_INVOKABLE void destroy();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    /// Every frame. (The default notes that it was not overridden, and is not called again.)
    virtual void update() { m_wantsFrames = false; }
    /// Every physics step.
    virtual void fixedUpdate() { m_wantsSteps = false; }
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onDisable() {}
    /// Before the component is deleted, if it ever woke.
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class Stage;

    void classBegin() override {}
    void componentComplete() override;

    SceneObject* objectOrNull() const { return m_object; }
    void detach();
    bool shouldRun() const;
    void wake();
    void startOnce();
    void sleep();
    void end();
    void runHook(void (Component::*hook)());

    SceneObject* m_object = nullptr;
    const quint64 m_serial;
    bool m_isEnabled = true;
    bool m_isAwake = false;
    bool m_isRunning = false;
    bool m_hasStarted = false;
    bool m_wantsFrames = true;
    bool m_wantsSteps = true;
};

} // namespace engine
