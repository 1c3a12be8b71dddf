/*
 * Takes a component through joining its object, waking, starting, sleeping and ending. Each of
 * these hooks has a flag that is switched before the hook runs, so a nested call does not fire it
 * a second time. Waking comes before starting, and sleeping before ending.
 */
#include "engine/Component.h"

#include "base/Error.h"
#include "engine/Stage.h"

#include <QQmlInfo>

namespace engine {
namespace {

quint64 nextSerial = 0;

} // namespace

Component::Component() : m_serial(nextSerial++) {}

Component::~Component() {
    detach();
}

SceneObject& Component::object() const {
    if (!m_object)
        base::throwEmptyRef(typeid(SceneObject));
    return *m_object;
}

void Component::setEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    if (!isEnabled)
        return sleep();
    wake();
    startOnce();
}

Task Component::startTask(const Task& task) {
    stage().scheduler().start(task, object());
    return task;
}

void Component::destroy() {
    if (!m_object)
        return;
    // Both hooks run before detach(), so object() still works inside them; afterwards it throws,
    // and a second destroy() returns at once.
    sleep();
    end();
    detach();
    stage().discard(this);
}

void Component::componentComplete() {
    m_object = SceneObject::around(qobject_cast<QQuickItem*>(parent()));
    if (!m_object) {
        qmlWarning(this) << "a component must be declared inside a scene object";
        return;
    }
    // QML completes objects in an order of its own; lookups need the order of declaration.
    auto& siblings = m_object->m_components;
    // Serials grow in order of construction: with 4 and 7 already present, 5 goes between them,
    // even though it completed last.
    siblings.insert(std::ranges::upper_bound(siblings, m_serial, {}, &Component::m_serial), this);
    stage().forgetLookupsOf(*this);
}

void Component::detach() {
    if (m_object)
        std::erase(std::exchange(m_object, nullptr)->m_components, this);
}

bool Component::shouldRun() const {
    return m_isEnabled && m_object && m_object->isActiveInHierarchy();
}

void Component::wake() {
    if (m_object && m_object->isActiveInHierarchy() && !std::exchange(m_isAwake, true))
        runHook(&Component::awake);
    // Checked afresh because awake() may just have disabled this component or deactivated its
    // object.
    if (shouldRun() && !std::exchange(m_isRunning, true))
        runHook(&Component::onEnable);
}

void Component::startOnce() {
    // While the component cannot run, the flag stays untouched, so a later call can still start
    // it.
    if (!shouldRun() || std::exchange(m_hasStarted, true))
        return;
    stage().enlist(*this);
    runHook(&Component::start);
}

void Component::sleep() {
    if (std::exchange(m_isRunning, false))
        runHook(&Component::onDisable);
}

void Component::end() {
    if (std::exchange(m_isAwake, false))
        runHook(&Component::onDestroy);
}

void Component::runHook(void (Component::*hook)()) {
    base::guarded(metaObject()->className(), [&] { (this->*hook)(); });
}

} // namespace engine

#include "moc_Component.cpp"
