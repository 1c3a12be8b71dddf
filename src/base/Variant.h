#pragma once

#include "base/Ref.h"

#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>

/// Conversions between C++ values and the one dynamic value that scripts see.
namespace base {

/// A plain C++ object lent to a script for the length of one call. `type` is null unless it is a Q_GADGET.
struct Borrowed {
    void* object = nullptr;
    const QMetaObject* type = nullptr;
    /// Set once a script holds the object; expires when that call returns.
    std::optional<std::weak_ptr<const void>> loan = std::nullopt;
};

/// A function that crosses the border between C++ and a script, in either direction.
struct Callable {
    std::function<QVariant(const QVariantList&)> call;
    /// Stands for a script's function: the same object for the same function, gone when the script is released.
    Ref<QObject> target = nullptr;
};

/// Whether `type` is a sequence other than a text or a byte array.
bool isListType(QMetaType type);
bool isCopyable(QMetaType type);

/// The object that `value` refers to as a pointer, a `Ref` or a `std::shared_ptr`; null for an empty reference, and
/// nothing for any other value. The class of a shared pointer must be known to `findClass`.
std::optional<QObject*> objectIn(const QVariant& value);

/// The same for a gadget that `value` lends, points to or shares. Throws when a loan has ended.
std::optional<Borrowed> gadgetIn(const QVariant& value);

/// Converts `value` in place to `type`, element by element for a list. Throws when it does not fit.
void convertVariant(QVariant& value, QMetaType type);

[[noreturn]] void throwWrongType(const QVariant& value, const char* wanted);

template <class T>
QVariant toVariant(const T& value);
template <class T>
T fromVariant(const QVariant& value);

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isA<Template<Args...>, Template> = true;

template <class T>
concept Gadget = requires {
    typename T::QtGadgetHelper;
};
template <class T>
concept Object = std::is_base_of_v<QObject, T>;
template <class T>
concept Handle = isA<T, Ref> || isA<T, std::shared_ptr> || isA<T, std::unique_ptr>;
template <class T>
concept SharesItself = isA<T, std::shared_ptr> && requires(T pointer) {
    pointer->shared_from_this();
};
template <class T>
concept List = std::ranges::range<T> && !Gadget<T> && !std::is_same_v<T, QString> && !std::is_same_v<T, QByteArray> &&
               !std::is_same_v<T, QVariantMap>;

template <class T>
QVariant lend(const T* object) {
    if (!object)
        return {};
    if constexpr (Object<T>)
        return QVariant::fromValue(const_cast<QObject*>(static_cast<const QObject*>(object)));
    else if constexpr (Gadget<T>)
        return QVariant::fromValue(Borrowed{const_cast<T*>(object), &T::staticMetaObject});
    else
        return QVariant::fromValue(Borrowed{const_cast<T*>(object), nullptr});
}

template <class Result, class... Args>
Callable wrap(const std::function<Result(Args...)>& function) {
    return {[function](const QVariantList& values) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            if constexpr (std::is_void_v<Result>) {
                function(fromVariant<std::remove_cvref_t<Args>>(values.value(I))...);
                return QVariant();
            } else {
                return toVariant(function(fromVariant<std::remove_cvref_t<Args>>(values.value(I))...));
            }
        }
        (std::index_sequence_for<Args...>());
    }};
}

template <class Result, class... Args>
void unwrap(const Callable& callable, std::function<Result(Args...)>& function) {
    function = [callable](Args... args) {
        const QVariant result = callable.call({toVariant(args)...});
        if constexpr (!std::is_void_v<Result>)
            return fromVariant<Result>(result);
    };
}

/// Naming this lets a script pass its own function wherever a method called by name takes a `Function`.
template <class Function>
inline const bool takesCallables = QMetaType::registerConverter<Callable, Function>([](const Callable& callable) {
    Function function;
    unwrap(callable, function);
    return function;
});

} // namespace detail

/// Objects are passed by reference, lists as QVariantList, enumerators as numbers, an absent value as invalid.
template <class T>
QVariant toVariant(const T& value) {
    using namespace detail;
    if constexpr (std::is_same_v<T, QVariant>) {
        return value;
    } else if constexpr (std::is_convertible_v<T, const char*> && !std::is_same_v<T, QByteArray>) {
        return QString::fromUtf8(value);
    } else if constexpr (std::is_same_v<T, QStringView>) {
        return value.toString();
    } else if constexpr (std::is_same_v<T, QByteArrayView>) {
        return value.toByteArray();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<qint64>(value);
    } else if constexpr (std::is_pointer_v<T>) {
        return lend(value);
    } else if constexpr (Handle<T>) {
        return lend(value.get());
    } else if constexpr (isA<T, std::optional>) {
        return value ? toVariant(*value) : QVariant();
    } else if constexpr (isA<T, std::function>) {
        static_cast<void>(takesCallables<T>);
        return value ? QVariant::fromValue(wrap(value)) : QVariant();
    } else if constexpr (List<T>) {
        QVariantList list;
        for (const auto& element : value)
            list.append(toVariant(element));
        return list;
    } else if constexpr (!std::is_copy_constructible_v<T>) {
        return lend(&value);
    } else {
        return QVariant::fromValue(value);
    }
}

/// The way back. Throws when the value does not fit the type.
template <class T>
T fromVariant(const QVariant& value) {
    using namespace detail;
    if constexpr (std::is_same_v<T, QVariant>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(fromVariant<qint64>(value));
    } else if constexpr (isA<T, Ref>) {
        return fromVariant<typename T::Target*>(value);
    } else if constexpr (std::is_pointer_v<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (value.isNull())
            return nullptr;
        if constexpr (Object<Target>) {
            if (auto* object = dynamic_cast<Target*>(objectIn(value).value_or(nullptr)))
                return object;
        } else if constexpr (Gadget<Target>) {
            if (const auto lent = gadgetIn(value); lent && lent->type->inherits(&Target::staticMetaObject))
                return static_cast<Target*>(lent->object);
        }
        throwWrongType(value, "the wanted class");
    } else if constexpr (SharesItself<T>) {
        auto* object = fromVariant<typename T::element_type*>(value);
        return object ? T(object->shared_from_this(), object) : T();
    } else if constexpr (isA<T, std::optional>) {
        return value.isNull() ? T() : T(fromVariant<typename T::value_type>(value));
    } else if constexpr (isA<T, std::function>) {
        T function;
        if (!value.isNull())
            unwrap(fromVariant<Callable>(value), function);
        return function;
    } else if constexpr (isA<T, std::vector>) {
        T list;
        for (const QVariant& element : fromVariant<QVariantList>(value))
            list.push_back(fromVariant<typename T::value_type>(element));
        return list;
    } else if constexpr (std::is_copy_constructible_v<T>) {
        QVariant converted = value;
        convertVariant(converted, QMetaType::fromType<T>());
        return *static_cast<const T*>(converted.constData());
    } else {
        throwWrongType(value, "a type that scripts cannot make");
    }
}

} // namespace base
