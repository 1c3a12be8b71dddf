/*
 * Keeps the scene objects within Qt Quick's item tree: names and paths, lookups, and the life
 * cycle of their components. Plain items in between are passed through by walk() and collect(). An
 * object is live when it and the scene objects around it are active and on the stage. setActive(),
 * enter() and destroy() keep that state right through bringToLife() and putToSleep(), which change
 * the flags of a subtree first and call its components afterwards. instantiate() builds a copy of
 * a template and hands it to enter().
 */
#include "engine/SceneObject.h"

#include "base/Error.h"
#include "engine/Component.h"
#include "engine/Stage.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace engine {
namespace {

enum class Walk { Descend, Skip, Stop };

/// Visits the scene objects at and below `item`, parents first. Returns false when the visitor stopped the walk.
template <class Visitor>
bool walk(const QQuickItem* item, const Visitor& visit) {
    if (auto* object = qobject_cast<SceneObject*>(const_cast<QQuickItem*>(item))) {
        // Skip returns true, so the caller's all_of carries on with the siblings; Stop returns
        // false and ends it on all levels.
        if (const Walk next = visit(*object); next != Walk::Descend)
            return next == Walk::Skip;
    }
    return std::ranges::all_of(item->childItems(), [&](const QQuickItem* child) { return walk(child, visit); });
}

/// Appends the scene objects at and below `item` that `admits` lets in, children first. It prunes what it refuses.
template <class Filter>
void collect(QQuickItem* item, const Filter& admits, std::vector<base::Ref<SceneObject>>& objects) {
    auto* object = qobject_cast<SceneObject*>(item);
    if (object && !admits(*object))
        return;
    for (QQuickItem* child : item->childItems())
        collect(child, admits, objects);
    if (object)
        objects.emplace_back(object);
}

/// A copy, since a component's hook may add or remove components.
std::vector<base::Ref<Component>> componentsOf(const std::vector<base::Ref<SceneObject>>& objects) {
    std::vector<base::Ref<Component>> components;
    for (const auto& object : objects)
        components.insert(components.end(), object->components().begin(), object->components().end());
    return components;
}

} // namespace

SceneObject::SceneObject(QQuickItem* parent) : QQuickItem(parent) {}

SceneObject::~SceneObject() {
    // A task keeps a bare pointer to its owner, so the tasks must be stopped before the owner is
    // gone. stage() throws when there is no stage, hence the question first.
    if (m_isLive && Stage::exists())
        stage().scheduler().stopAllOf(*this);
    for (Component* component : m_components)
        component->m_object = nullptr;
}

void SceneObject::setName(const QString& name) {
    setObjectName(name);
    Q_EMIT nameChanged();
}

// A "shop" holding an unnamed row that holds "buy" gives "shop/buy"; the row itself has the path
// "shop".
QString SceneObject::path() const {
    const auto above = parentObject();
    if (!above)
        return name();
    return name().isEmpty() ? above->path() : above->path() + u'/' + name();
}

void SceneObject::setActive(bool isActive) {
    m_startsWithScene = m_startsWithScene && !m_isLive; // once code has had its say, the scene's no longer counts
    if (m_isActive == isActive)
        return;
    m_isActive = isActive;
    setVisible(m_isActive && m_isInView);
    Q_EMIT activeChanged();

    // An object switched on below a sleeping one only keeps its flag; it comes to life with the
    // one above.
    if (!m_isActive)
        putToSleep();
    else if (const SceneObject* above = around(parentItem()); above && above->m_isLive)
        bringToLife();
}

void SceneObject::setInView(bool isInView) {
    m_isInView = isInView;
    setVisible(m_isActive && m_isInView);
}

void SceneObject::destroy() {
    if (std::exchange(m_isDestroyed, true))
        return;
    putToSleep();
    std::vector<base::Ref<SceneObject>> objects;
    collect(
        this, [](SceneObject&) { return true; }, objects);
    // putToSleep() reached the live objects only; this reaches the inactive ones as well.
    for (const auto& component : componentsOf(objects))
        component->end();
    // Must come before discard(), which drops from the stage's lookup cache what no longer lies
    // below the root.
    setParentItem(nullptr);
    stage().discard(this);
}

void SceneObject::enter() {
    std::vector<SceneObject*> popups;
    // Raises the bare flag of inactive popups, without visibility or signal, so that bringToLife()
    // takes them along.
    walk(this, [&](SceneObject& object) {
        if (object.m_startsWithScene && !object.m_isActive) {
            object.m_isActive = true;
            popups.push_back(&object);
        }
        return Walk::Descend;
    });
    if (const SceneObject* above = around(parentItem()); !above || above->m_isLive)
        bringToLife();
    for (SceneObject* popup : popups) {
        // setActive() clears m_startsWithScene on a live object. If it is still set, no hook has
        // decided about the popup, and it is closed again. Otherwise a hook's setActive(true)
        // found the flag already raised and returned early, so visibility and signal are made up
        // for below.
        if (popup->m_startsWithScene) {
            popup->setActive(false);
        } else {
            popup->setInView(popup->m_isInView);
            Q_EMIT popup->activeChanged();
        }
    }
}

// Children come before parents. An inactive object prunes its subtree, so an active child of a
// closed popup stays asleep.
void SceneObject::bringToLife() {
    std::vector<base::Ref<SceneObject>> objects;
    collect(
        this, [](SceneObject& object) { return object.m_isActive && !object.m_isLive && !object.m_isDestroyed; },
        objects);
    // The flags go up before any hook runs, because Scheduler::start() ends the task of an owner
    // that is not live. wake() then reaches all the components before startOnce() reaches the
    // first.
    for (const auto& object : objects)
        object->m_isLive = true;
    const auto components = componentsOf(objects);
    for (const auto& component : components)
        component->wake();
    for (const auto& component : components)
        component->startOnce();
}

void SceneObject::putToSleep() {
    std::vector<base::Ref<SceneObject>> objects;
    collect(
        this, [](SceneObject& object) { return object.m_isLive; }, objects);
    for (const auto& object : objects) {
        object->m_isLive = false;
        if (!object->m_components.empty())
            stage().scheduler().stopAllOf(*object);
    }
    for (const auto& component : componentsOf(objects))
        component->sleep();
}

SceneObject* SceneObject::around(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (auto* object = qobject_cast<SceneObject*>(const_cast<QQuickItem*>(item)))
            return object;
    }
    return nullptr;
}

base::Ref<SceneObject> SceneObject::parentObject() const {
    SceneObject* above = around(parentItem());
    while (above && above->name().isEmpty())
        above = around(above->parentItem());
    return above;
}

std::vector<base::Ref<SceneObject>> SceneObject::childObjects() const {
    std::vector<base::Ref<SceneObject>> children;
    walk(this, [&](SceneObject& object) {
        // The walk begins with this object, which is no child of its own.
        if (&object == this || object.name().isEmpty())
            return Walk::Descend;
        children.emplace_back(&object);
        return Walk::Skip;
    });
    return children;
}

// For "a/b/c" it finds "a" and asks that for "b/c". The first child named "a" decides; a later
// namesake is not tried.
base::Ref<SceneObject> SceneObject::child(const QString& path) const {
    const QString first = path.section(u'/', 0, 0);
    for (const auto& candidate : childObjects()) {
        if (candidate->name() == first)
            return first == path ? candidate : candidate->child(path.section(u'/', 1));
    }
    return {};
}

base::Ref<SceneObject> SceneObject::findNamed(const QString& name) const {
    SceneObject* found = nullptr;
    walk(this, [&](SceneObject& object) {
        found = &object != this && object.name() == name ? &object : nullptr;
        return found ? Walk::Stop : Walk::Descend;
    });
    return found;
}

QObject* SceneObject::findHere(const QMetaObject& type) const {
    if (metaObject()->inherits(&type))
        return const_cast<SceneObject*>(this);
    const auto found = std::ranges::find_if(m_components, [&](Component* each) { return type.cast(each); });
    return found == m_components.end() ? nullptr : *found;
}

QObject* SceneObject::findAbove(const QMetaObject& type) const {
    for (const SceneObject* object = this; object; object = around(object->parentItem())) {
        if (QObject* found = object->findHere(type))
            return found;
    }
    return nullptr;
}

QObject* SceneObject::findBelow(const QMetaObject& type) const {
    QObject* found = nullptr;
    walk(this, [&](SceneObject& object) { return (found = object.findHere(type)) ? Walk::Stop : Walk::Descend; });
    return found;
}

// Runs over m_components itself, not a copy, so `visit` must not add or remove components.
void SceneObject::forEachBelow(const QMetaObject& type, const std::function<void(QObject*)>& visit) const {
    walk(this, [&](SceneObject& object) {
        if (type.cast(&object))
            visit(&object);
        for (Component* component : object.m_components) {
            if (type.cast(component))
                visit(component);
        }
        return Walk::Descend;
    });
}

SceneObject& instantiate(QQmlComponent& objectTemplate, QQuickItem& parent) {
    QQmlContext* context = objectTemplate.creationContext();
    std::unique_ptr<QObject> copy(objectTemplate.beginCreate(context ? context : stage().qmlEngine().rootContext()));
    auto* object = qobject_cast<SceneObject*>(copy.get());
    // Set between beginCreate() and completeCreate(), so that the copy already has its place when
    // its creation completes.
    if (object)
        object->setParentItem(&parent);
    if (copy)
        objectTemplate.completeCreate();
    if (!object || objectTemplate.isError())
        throw base::Error("a template does not yield a scene object: " + objectTemplate.errorString());
    // The item parent only places the copy in the scene; the QObject parent owns it from here on.
    copy.release()->setParent(&parent);
    object->enter();
    return *object;
}

} // namespace engine

#include "moc_SceneObject.cpp"
