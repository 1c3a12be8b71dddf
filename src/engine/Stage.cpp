/*
 * Owns the window and runs the game loop. frame() measures the time passed and then, in order,
 * runs physics steps and updates, steps the tasks, advances a scene load and deletes what was
 * discarded. Scenes come in through loadScene() or advanceLoad(); both end in activate(), which
 * replaces the old scene, fills the lookup cache and starts the new one. That cache, m_lookups,
 * answers findFirst() for components, so entries must be dropped when components come or go.
 */
#include "engine/Stage.h"

#include "base/Clock.h"
#include "base/Error.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Component.h"

#include <QQmlContext>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// After a stall the game clock moves on by no more than this, rather than racing to catch up.
constexpr std::chrono::microseconds longestFrame = 333ms;

Stage* current = nullptr;

} // namespace

Stage::Stage(std::map<int, QUrl> scenes)
    : m_scenes(std::move(scenes)), m_root(new SceneObject(m_window.contentItem())), m_kept(new SceneObject(m_root)),
      m_lastFrameAt(base::clock::steady()) {
    // Set before enter(), since code that runs from there on may call stage().
    current = this;
    m_qmlEngine.addImportPath(QStringLiteral(":/qt/qml"));
    m_qmlEngine.setIncubationController(&m_incubation);

    m_root->setSize(designSize);
    m_root->setTransformOrigin(QQuickItem::TopLeft);
    m_root->setClip(true);
    m_kept->setSize(designSize);
    m_root->enter();

    m_window.resize(designSize);
    connect(&m_window, &QWindow::widthChanged, this, &Stage::fitToWindow);
    connect(&m_window, &QWindow::heightChanged, this, &Stage::fitToWindow);
    connect(&m_window, &QWindow::screenChanged, this, &Stage::fitToWindow);
}

// The order matters: destroy() reaches the scheduler and discard() through stage(), so `current`
// is cleared last.
Stage::~Stage() {
    m_load.reset();
    if (m_scene)
        m_scene->destroy();
    m_root->destroy();
    deleteDiscarded();
    current = nullptr;
}

bool Stage::exists() {
    return current != nullptr;
}

qreal Stage::pixelRatio() const {
    return m_root->scale() * m_window.effectiveDevicePixelRatio();
}

void Stage::loadScene(int buildIndex) {
    // A scene that cannot be built throws on this line, before the running load or the current
    // scene is touched.
    auto scene = SceneLoad(m_qmlEngine, sceneAt(buildIndex), QQmlIncubator::Synchronous).advance();
    m_load.reset();
    activate(std::move(scene));
}

base::Ref<SceneLoad> Stage::loadSceneAsync(int buildIndex) {
    m_load = std::make_unique<SceneLoad>(m_qmlEngine, sceneAt(buildIndex), QQmlIncubator::Asynchronous);
    return m_load.get();
}

void Stage::keep(SceneObject& object) {
    // Both parents must change: the old scene would end what lies below it as an item and delete
    // what it owns as a QObject.
    object.setParentItem(m_kept);
    object.setParent(m_kept);
}

void Stage::run() {
    // The timer counts whole milliseconds: two ticks of 17 and one of 16 make 60 a second.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this, tick = 0]() mutable {
        tick = (tick + 1) % 3;
        // Set before the frame runs, so that the frame's own duration does not delay the next
        // tick.
        m_timer.setInterval(tick == 0 ? 16ms : 17ms);
        frame();
    });
    m_timer.start();
}

void Stage::frame() {
    if (std::exchange(m_isInFrame, true))
        return;
    const auto now = base::clock::steady();
    // Time over the limit is lost: after a stall of 2 s the frame counts 333 ms, and
    // m_physicsDebt, if it was zero, yields 16 steps and keeps 13 ms for the next frame.
    m_deltaTime = std::clamp(now - std::exchange(m_lastFrameAt, now), 0us, longestFrame);

    for (m_physicsDebt += m_deltaTime; m_physicsDebt >= physicsStep; m_physicsDebt -= physicsStep)
        runHooks(m_stepped, &Component::fixedUpdate, &Component::m_wantsSteps);
    runHooks(m_framed, &Component::update, &Component::m_wantsFrames);
    m_scheduler.advance(m_deltaTime);
    m_scheduler.endFrame();
    advanceLoad();
    // Comes last, so that what hooks and tasks destroyed stays in memory until they are through.
    deleteDiscarded();
    m_isInFrame = false;
}

void Stage::setFocused(bool hasFocus) {
    if (std::exchange(m_hasFocus, hasFocus) == hasFocus)
        return;
    for (const auto& component : m_root->allInChildren<Component>()) {
        if (component->m_isRunning)
            base::guarded(component->metaObject()->className(), [&] { component->onApplicationFocus(hasFocus); });
    }
}

QObject* Stage::findFirst(const QMetaObject& type) {
    // Only components are cached, and discard() relies on that for its cast.
    if (!type.inherits(&Component::staticMetaObject))
        return m_root->findBelow(type);
    auto known = m_lookups.find(&type);
    // A null is remembered too, so a missing type costs one walk until its entry is dropped.
    if (known == m_lookups.end())
        known = m_lookups.emplace(&type, m_root->findBelow(type)).first;
    return known->second.get();
}

// Joins both lists; runHooks() drops it from a list whose flag it does not carry.
void Stage::enlist(Component& component) {
    m_framed.emplace_back(&component);
    m_stepped.emplace_back(&component);
}

void Stage::forgetLookupsOf(const Component& component) {
    // activate() files a component under its base classes too, so the whole chain is cleared.
    for (const QMetaObject* type = component.metaObject(); type; type = type->superClass())
        m_lookups.erase(type);
}

void Stage::discard(QObject* object) {
    // Only what has left the stage: a toast's end must not make every screen search the whole scene again.
    std::erase_if(m_lookups, [this](const auto& lookup) {
        const auto* found = static_cast<const Component*>(lookup.second.get());
        return !found || !m_root->isAncestorOf(found->m_object);
    });
    m_discarded.emplace_back(object);
}

void Stage::deleteDiscarded() {
    // The list is swapped out first: a destructor may discard more, which then waits for the next
    // call.
    for (const auto& object : std::exchange(m_discarded, {}))
        delete object.get();
}

void Stage::activate(std::unique_ptr<SceneObject> scene) {
    if (m_scene)
        m_scene->destroy();
    m_scene = scene.get();
    scene.release()->setParent(m_root);
    m_scene->setParentItem(m_root);
    m_scene->setSize(designSize);
    // One walk answers every lookup to come. Each of its own would take a good part of a frame.
    m_lookups.clear();
    // emplace() keeps the first entry, so scene order decides between components of one type, and
    // kept objects, which lie before the scene, win.
    for (const auto& component : m_root->allInChildren<Component>()) {
        for (const QMetaObject* type = component->metaObject(); type; type = type->superClass())
            m_lookups.emplace(type, component.get());
    }
    if (m_aroundStart)
        m_aroundStart([this] { m_scene->enter(); });
    else
        m_scene->enter();
    // Building a scene leaves garbage in the script heap. A collection marks the whole scene and takes longer than a
    // frame, so it is made here, while the scene loads, rather than whenever the heap next fills in play.
    m_qmlEngine.collectGarbage();
    base::log::info("Entered " + qmlContext(m_scene.get())->baseUrl().fileName());
}

void Stage::advanceLoad() {
    if (!m_load)
        return;
    std::unique_ptr<SceneObject> scene;
    // No scene and no failure means that the load goes on. Otherwise it is dropped before
    // activate(), so that a new load begun by the starting scene is not wiped out.
    if (!base::guarded("scene load", [&] { scene = m_load->advance(); }) || scene)
        m_load.reset();
    if (scene)
        activate(std::move(scene));
}

void Stage::runHooks(std::vector<base::Ref<Component>>& components, void (Component::*hook)(),
                     bool Component::*isWanted) {
    // By position, and only those present now: a hook may start further components.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        // A component that is not running is passed over but keeps its place.
        if (Component* component = components[i].get(); component && component->m_isRunning)
            component->runHook(hook);
    }
    std::erase_if(components, [&](const auto& component) { return !component || !(*component.*isWanted); });
}

void Stage::fitToWindow() {
    const QSizeF room = m_window.size();
    // A window of 1000 x 1200 gives 800 x 1200: scale 1.25, with 100 left free on either side and
    // nothing above or below.
    const QSizeF fitted = QSizeF(designSize).scaled(room, Qt::KeepAspectRatio);
    m_root->setScale(fitted.width() / designSize.width());
    m_root->setPosition(QPoint(qRound((room - fitted).width() / 2), qRound((room - fitted).height() / 2)));
    Q_EMIT pixelRatioChanged();
}

QUrl Stage::sceneAt(int buildIndex) const {
    const auto found = m_scenes.find(buildIndex);
    if (found == m_scenes.end())
        throw base::Error(base::format("there is no scene {0}", buildIndex));
    return found->second;
}

Stage& stage() {
    if (!current)
        base::throwEmptyRef(typeid(Stage));
    return *current;
}

base::Ref<SceneObject> findObject(const QString& name) {
    return stage().root().findNamed(name);
}

} // namespace engine

#include "moc_Stage.cpp"
