#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <typeinfo>

namespace base {

[[noreturn]] void throwEmptyRef(const std::type_info& type);

/// A checked, non-owning reference to a QObject. It empties itself when the object is destroyed, and `->` throws
/// when it is empty. `T` may be incomplete where the reference is only declared or copied.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(m_object.data()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_object)
            throwEmptyRef(typeid(T*));
        return *get();
    }

    explicit operator bool() const { return !m_object.isNull(); }
    bool operator==(const Ref& other) const { return m_object == other.m_object; }

private:
    QPointer<QObject> m_object;
};

} // namespace base
