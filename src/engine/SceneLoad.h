#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubator>

#include <memory>

namespace engine {

class SceneObject;

/// A scene being built a little each frame, while the current one goes on. Made by `Stage::loadSceneAsync`.
class SceneLoad : public QObject {
    Q_OBJECT
    Q_PROPERTY(float progress READ progress)
    Q_PROPERTY(bool allowSceneActivation MEMBER allowSceneActivation)

public:
    /// The progress at which a finished scene waits while its activation is held back.
    static constexpr float builtProgress = 0.9f;

    SceneLoad(QQmlEngine& engine, const QUrl& scene, QQmlIncubator::IncubationMode mode);
    ~SceneLoad() override;

    float progress() const { return m_progress; }

    bool allowSceneActivation = true;

private:
    friend class Stage;

    /// Remembers the root, which Qt neither hands over nor deletes when a required property is missing.
    class Incubator : public QQmlIncubator {
    public:
        using QQmlIncubator::QQmlIncubator;
        QPointer<QObject> root;

    private:
        void setInitialState(QObject* object) override { root = object; }
    };

    /// Builds on for a part of a frame. Returns the scene once it is built and may be activated; throws on a fault.
    std::unique_ptr<SceneObject> advance();

    QQmlComponent m_component;
    Incubator m_incubator;
    std::unique_ptr<SceneObject> m_scene;
    float m_progress = 0;
};

} // namespace engine
