#pragma once

#include "base/Ref.h"
#include "base/Variant.h"
#include "engine/Action.h"

#include <QQmlListProperty>

#include <functional>
#include <vector>

namespace engine {

/// An event without arguments, such as a button's click: the actions that the scene gave it, then those added by code.
class Listeners : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void add(std::function<void()> listener);
    /// Adds a listener that is skipped once `owner` is gone.
    void add(QObject* owner, std::function<void()> listener);
    /// Adds a method of `owner`: `ok_btn->onClick.add(this, &Shop::buy)`.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void add(Owner* owner, Method method) {
        add(owner, std::function<void()>([owner, method] { (owner->*method)(); }));
    }
    Q_INVOKABLE void add(const base::Callable& listener);

    /// Makes this the only listener added by code: what a recycled cell does at each fill.
    template <class... Listener>
    void set(Listener&&... listener) {
        clear();
        add(std::forward<Listener>(listener)...);
    }

    /// Removes the listeners added by code. The scene's actions stay.
    Q_INVOKABLE void clear();

    /// Runs the actions and listeners present at this moment. An error in one is logged and ends that one only.
    Q_INVOKABLE void invoke() const;

    QQmlListProperty<Action> sceneActions() { return {this, &m_sceneActions}; }

private:
    QList<Action*> m_sceneActions;
    std::vector<std::function<void()>> m_listeners;
};

} // namespace engine
