#pragma once

#include "base/Ref.h"
#include "base/Reflection.h"

#include <QMetaEnum>
#include <QQmlListProperty>
#include <QVariant>

#include <optional>
#include <vector>

/// The fields of a component that its scene sets. Each line declares a property and a public member of the same name.
///
/// Write the type with its namespace. It may be merely forward-declared, as long as the source file includes it.
/// Where QML cannot take a member's name (a capital first, or "on" and a capital), the scene writes `scene_<name>`.

/// A reference that the scene must set: forgetting it fails the load, with file and line.
#define SCENE_REF(Type, name)                                                                                          \
    Q_PROPERTY(Type* name READ read_##name WRITE write_##name REQUIRED)                                                \
    SCENE_REF_MEMBER(Type, name)

/// A reference that may stay empty.
#define SCENE_OPTIONAL_REF(Type, name)                                                                                 \
    Q_PROPERTY(Type* name READ read_##name WRITE write_##name)                                                         \
    SCENE_REF_MEMBER(Type, name)

/// A required reference that the scene sets as `scene_<name>`.
#define SCENE_REF_AS(Type, name)                                                                                       \
    Q_PROPERTY(Type* scene_##name READ read_##name WRITE write_##name REQUIRED)                                        \
    SCENE_OPTIONAL_REF(Type, name)

/// A list of references: `lines: [first, second]`.
#define SCENE_LIST(Type, name)                                                                                         \
    Q_PROPERTY(QQmlListProperty<Type> name READ read_##name)                                                           \
public:                                                                                                                \
    std::vector<base::Ref<Type>> name;                                                                                 \
                                                                                                                       \
private:                                                                                                               \
    template <class Target = Type>                                                                                     \
    QQmlListProperty<Target> read_##name() {                                                                           \
        return engine::listProperty<Target>(this, name);                                                               \
    }                                                                                                                  \
                                                                                                                       \
public:

/// A plain value: a number, a text, an `engine::Sprite`, a `QStringList` of sprites. Optionally with its default.
#define SCENE_VALUE(Type, name, ...) SCRIPT_FIELD(Type, name, __VA_ARGS__)

/// An event, to which the scene gives actions as `scene_<name>: [Call {...}]`.
#define SCENE_EVENT(name)                                                                                              \
    Q_PROPERTY(engine::Listeners* name READ read_##name CONSTANT)                                                      \
    Q_PROPERTY(QQmlListProperty<engine::Action> scene_##name READ actions_##name)                                      \
public:                                                                                                                \
    engine::Listeners name;                                                                                            \
                                                                                                                       \
private:                                                                                                               \
    engine::Listeners* read_##name() {                                                                                 \
        return &name;                                                                                                  \
    }                                                                                                                  \
    QQmlListProperty<engine::Action> actions_##name() {                                                                \
        return name.sceneActions();                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
public:

/// An enumerated value, which the scene gives by the enumerator's name (`level: "WARNING"`) or by its number. QML
/// takes neither into a property of the enumeration's own type unless the enumeration is registered with it.
#define SCENE_ENUM(Type, name, ...)                                                                                    \
    Q_PROPERTY(QVariant name READ read_##name WRITE write_##name)                                                      \
public:                                                                                                                \
    Type name{__VA_ARGS__};                                                                                            \
                                                                                                                       \
private:                                                                                                               \
    QVariant read_##name() const {                                                                                     \
        return QVariant::fromValue(name);                                                                              \
    }                                                                                                                  \
    void write_##name(const QVariant& value) {                                                                         \
        engine::writeEnumerated(this, #name, name, value);                                                             \
    }                                                                                                                  \
                                                                                                                       \
public:

// The accessors are templates so that they are compiled only with the class's meta-object, where the type is complete.
#define SCENE_REF_MEMBER(Type, name)                                                                                   \
public:                                                                                                                \
    base::Ref<Type> name;                                                                                              \
                                                                                                                       \
private:                                                                                                               \
    template <class Target = Type>                                                                                     \
    Target* read_##name() const {                                                                                      \
        return static_cast<const base::Ref<Target>&>(name).get();                                                      \
    }                                                                                                                  \
    template <class Target>                                                                                            \
    void write_##name(Target* target) {                                                                                \
        this->name = target;                                                                                           \
    }                                                                                                                  \
                                                                                                                       \
public:

namespace engine {

/// The value of `enumeration` that `value` names or numbers, if there is one.
std::optional<int> enumeratedValue(const QMetaEnum& enumeration, const QVariant& value);
/// Tells the scene's author that `field` was given a value outside its enumeration.
void warnNotEnumerated(QObject* owner, const char* field, const QVariant& value);

template <class Enum>
void writeEnumerated(QObject* owner, const char* field, Enum& target, const QVariant& value) {
    if (const auto number = enumeratedValue(QMetaEnum::fromType<Enum>(), value))
        target = static_cast<Enum>(*number);
    else
        warnNotEnumerated(owner, field, value);
}

template <class T>
QQmlListProperty<T> listProperty(QObject* owner, std::vector<base::Ref<T>>& list) {
    using Property = QQmlListProperty<T>;
    static constexpr auto of = [](Property* property) { return static_cast<decltype(&list)>(property->data); };
    return Property(
        owner, &list, [](Property* property, T* element) { of(property)->emplace_back(element); },
        [](Property* property) -> qsizetype { return std::ssize(*of(property)); },
        [](Property* property, qsizetype index) { return (*of(property))[index].get(); },
        [](Property* property) { of(property)->clear(); });
}

} // namespace engine
