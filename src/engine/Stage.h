#pragma once

#include "base/Ref.h"
#include "engine/SceneLoad.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <unordered_map>

namespace engine {

class Component;

/// The window, the scene in it and the loop that drives both. There is one at a time, reached by `engine::stage()`.
class Stage : public QObject {
    Q_OBJECT

public:
    /// Scenes are laid out at this size and scaled to the window.
    static constexpr QSize designSize{640, 960};
    static constexpr std::chrono::microseconds frameTime{16'667};
    static constexpr std::chrono::microseconds physicsStep{20'000};

    /// `scenes` are the scene files by build index.
    explicit Stage(std::map<int, QUrl> scenes);
    ~Stage() override;

    static bool exists();

    QQuickWindow& window() { return m_window; }
    QQmlEngine& qmlEngine() { return m_qmlEngine; }
    Scheduler& scheduler() { return m_scheduler; }

    /// Everything on the stage lies below this object: first what survives scene loads, then the scene.
    SceneObject& root() { return *m_root; }
    base::Ref<SceneObject> scene() const { return m_scene; }

    /// Window pixels per unit of a scene.
    qreal pixelRatio() const;

    /// Replaces the current scene and starts the new one. Throws, and changes nothing, when it cannot be loaded.
    void loadScene(int buildIndex);
    /// Builds the scene over the coming frames. It takes the place of any load still under way.
    base::Ref<SceneLoad> loadSceneAsync(int buildIndex);
    /// Runs each scene's start, which it is given to call, inside whatever the game needs around it.
    void setAroundStart(std::function<void(const std::function<void()>& start)> around) {
        m_aroundStart = std::move(around);
    }
    /// Lets `object` survive scene loads.
    void keep(SceneObject& object);

    /// Calls `frame` 60 times a second from Qt's event loop.
    void run();
    /// Runs one frame, as long as `base::clock` has moved since the last: physics steps, updates, tasks, deletions.
    void frame();
    /// The length of the current frame, in seconds.
    double deltaTime() const { return std::chrono::duration<double>(m_deltaTime).count(); }

    /// Tells the started components that the application gained or lost the focus.
    void setFocused(bool hasFocus);

    /// The first component or widget of a type, in scene order. Null when there is none.
    QObject* findFirst(const QMetaObject& type);

Q_SIGNALS:
    void pixelRatioChanged();

private:
    friend class Component;
    friend class SceneObject;

    void enlist(Component& component);
    void forgetLookupsOf(const Component& component);
    /// Deletes `object` at the end of the frame.
    void discard(QObject* object);
    void deleteDiscarded();

    void activate(std::unique_ptr<SceneObject> scene);
    void advanceLoad();
    void runHooks(std::vector<base::Ref<Component>>& components, void (Component::*hook)(), bool Component::*isWanted);
    void fitToWindow();
    QUrl sceneAt(int buildIndex) const;

    const std::map<int, QUrl> m_scenes;
    QQmlIncubationController m_incubation;
    QQmlEngine m_qmlEngine;
    QQuickWindow m_window;
    Scheduler m_scheduler;
    QTimer m_timer;

    SceneObject* m_root;
    SceneObject* m_kept;
    base::Ref<SceneObject> m_scene;
    std::unique_ptr<SceneLoad> m_load;
    std::function<void(const std::function<void()>&)> m_aroundStart;

    std::vector<base::Ref<Component>> m_framed;
    std::vector<base::Ref<Component>> m_stepped;
    std::vector<base::Ref<QObject>> m_discarded;
    std::unordered_map<const QMetaObject*, base::Ref<QObject>> m_lookups;

    std::chrono::microseconds m_lastFrameAt;
    std::chrono::microseconds m_deltaTime{};
    std::chrono::microseconds m_physicsDebt{};
    bool m_isInFrame = false;
    bool m_hasFocus = true;
};

/// Throws when there is no stage.
Stage& stage();

/// The first component of a type on the stage, hidden or not; empty when there is none. Cheap enough for every use.
template <class T>
base::Ref<T> find() {
    return Stage::exists() ? static_cast<T*>(stage().findFirst(T::staticMetaObject)) : nullptr;
}

/// The first object of that name on the stage, hidden or not; empty when there is none.
base::Ref<SceneObject> findObject(const QString& name);

} // namespace engine
