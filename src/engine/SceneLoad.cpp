#include "engine/SceneLoad.h"

#include "base/Error.h"
#include "engine/SceneObject.h"

#include <QQmlEngine>

namespace engine {
namespace {

constexpr int buildMillisecondsPerFrame = 12;

/// How much is left to build is not known, so each frame closes this share of the remaining gap.
constexpr float progressPerFrame = 0.04f;

[[noreturn]] void fail(const QList<QQmlError>& errors) {
    QStringList lines{QStringLiteral("a scene cannot be loaded:")};
    for (const QQmlError& error : errors)
        lines.append(error.toString());
    throw base::Error(lines.join(u'\n'));
}

} // namespace

SceneLoad::SceneLoad(QQmlEngine& engine, const QUrl& scene, QQmlIncubator::IncubationMode mode)
    : m_component(&engine, scene), m_incubator(mode) {
    if (!m_component.isReady())
        fail(m_component.errors());
    m_component.create(m_incubator);
}

SceneLoad::~SceneLoad() {
    if (m_incubator.isReady() && m_progress < builtProgress)
        delete m_incubator.object(); // finished, but never taken over
    m_incubator.clear();             // its destructor alone would leave the engine waiting for a half-built scene
}

std::unique_ptr<SceneObject> SceneLoad::advance() {
    if (m_incubator.isLoading()) {
        m_component.engine()->incubationController()->incubateFor(buildMillisecondsPerFrame);
        m_progress += (builtProgress - 0.01f - m_progress) * progressPerFrame;
    }
    if (m_incubator.isError()) {
        delete m_incubator.root.data();
        fail(m_incubator.errors());
    }
    if (m_incubator.isReady() && m_progress < builtProgress) {
        m_scene.reset(qobject_cast<SceneObject*>(m_incubator.object()));
        if (!m_scene)
            throw base::Error("the root of a scene must be a scene object: " + m_component.url().toString());
        m_progress = builtProgress;
    }
    return allowSceneActivation ? std::move(m_scene) : nullptr;
}

} // namespace engine

#include "moc_SceneLoad.cpp"
