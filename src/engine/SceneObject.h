#pragma once

#include "base/Ref.h"

#include <QQuickItem>

#include <functional>
#include <vector>

class QQmlComponent;

namespace engine {

class Component;

/// The name of a picture, such as "troop/bow" (ui/Sprites.h). Empty means none.
using Sprite = QString;

/// A node of a scene: an item with a name, an active flag of its own and any number of components.
///
/// Only named scene objects count as parents and children and appear in paths, so a layout can be rearranged without
/// changing the keys that are made of paths. Lookups by type go in scene order, see hidden objects, and find widgets
/// as well as components. Scenes never set `visible` on a scene object: it follows `active`.
class SceneObject : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    /// For an inactive popup whose components must listen from the beginning: it starts with the scene all the same.
    Q_PROPERTY(bool startsWithScene MEMBER m_startsWithScene)

public:
    explicit SceneObject(QQuickItem* parent = nullptr);
    ~SceneObject() override;

    QString name() const { return objectName(); }
    void setName(const QString& name);
    /// The names from the scene's root down to this object, joined by "/".
    Q_INVOKABLE QString path() const;

    /// The object's own flag, whatever its ancestors' are.
    bool isActive() const { return m_isActive; }
    /// Whether it is on the stage, and it and all its ancestors are active.
    bool isActiveInHierarchy() const { return m_isLive; }
    /// Components that become active for the first time start inside this call.
    Q_INVOKABLE void setActive(bool isActive);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    /// An object that is out of view stays active, but is neither drawn nor tapped.
    void setInView(bool isInView);

    /// Takes the object off the stage at once; it is deleted at the end of the frame.
    Q_INVOKABLE void destroy();

    /// The nearest named object above; empty for a root.
    base::Ref<SceneObject> parentObject() const;
    /// The nearest named objects below.
    std::vector<base::Ref<SceneObject>> childObjects() const;
    /// The child of that name, or with "a/b" a child's child; empty when there is none.
    base::Ref<SceneObject> child(const QString& path) const;

    /// The first `T` on this object (the object itself when it is a widget of that type).
    template <class T>
    base::Ref<T> get() const {
        return static_cast<T*>(findHere(T::staticMetaObject));
    }
    /// The first `T` on this object or the nearest ancestor that has one.
    template <class T>
    base::Ref<T> inParents() const {
        return static_cast<T*>(findAbove(T::staticMetaObject));
    }
    /// The first `T` on this object or below it.
    template <class T>
    base::Ref<T> inChildren() const {
        return static_cast<T*>(findBelow(T::staticMetaObject));
    }
    /// Every `T` on this object and below it.
    template <class T>
    std::vector<base::Ref<T>> allInChildren() const {
        std::vector<base::Ref<T>> found;
        forEachBelow(T::staticMetaObject, [&](QObject* match) { found.emplace_back(static_cast<T*>(match)); });
        return found;
    }

    QObject* findHere(const QMetaObject& type) const;
    QObject* findAbove(const QMetaObject& type) const;
    QObject* findBelow(const QMetaObject& type) const;
    /// The first object of that name at any depth below.
    base::Ref<SceneObject> findNamed(const QString& name) const;

    const std::vector<Component*>& components() const { return m_components; }

    /// The scene object that `item` is, or the nearest one above it.
    static SceneObject* around(const QQuickItem* item);

Q_SIGNALS:
    void nameChanged();
    void activeChanged();

private:
    friend class Component;
    friend class Stage;
    friend SceneObject& instantiate(QQmlComponent&, QQuickItem&);

    /// Starts what has just been put on the stage, the popups that start with their scene included.
    void enter();
    void bringToLife();
    void putToSleep();
    void forEachBelow(const QMetaObject& type, const std::function<void(QObject*)>& visit) const;

    std::vector<Component*> m_components;
    bool m_isActive = true;
    bool m_isLive = false;
    bool m_isInView = true;
    bool m_isDestroyed = false;
    bool m_startsWithScene = false;
};

/// Makes a copy of a template under `parent` and starts it. Throws when the template is faulty.
SceneObject& instantiate(QQmlComponent& objectTemplate, QQuickItem& parent);

} // namespace engine
