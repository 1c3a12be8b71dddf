#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QVariant>

/// Run-time lookup by name, for the event bus, scene actions and scripts. All of it rests on Qt's meta-objects.
namespace base {

/// The class of that qualified name ("HX::ChatManage"), or null. QML types are known by themselves; any other class
/// says SCRIPT_CLASS in its source file.
const QMetaObject* findClass(const QString& name);

/// The public slots and invokable methods of that name, the most derived first.
std::vector<QMetaMethod> findMethods(const QMetaObject& type, QByteArrayView name);

/// Calls `method` with `arguments` converted to its parameters, and returns its result. `object` points to a QObject
/// or a gadget, and is null for a static method. Throws when the arguments do not fit.
QVariant invoke(void* object, const QMetaMethod& method, QVariantList arguments);

/// Whether `invoke` would take these arguments.
bool accepts(const QMetaMethod& method, QVariantList arguments);

/// Whether a method or property of `type` needs no object. A meta-object does not say, so we go by the patch slot of
/// that name (a property's getter bears the property's name) or, where there is none, by SCRIPT_STATIC.
bool isStatic(const QMetaObject& type, const QByteArray& member);

struct ClassRegistration {
    explicit ClassRegistration(const QMetaObject& type);
};

} // namespace base

/// Makes a Q_OBJECT or Q_GADGET class known to `base::findClass`. Goes in the class's namespace, in its source file.
#define SCRIPT_CLASS(Class) static const base::ClassRegistration registrationOf##Class(Class::staticMetaObject);

/// Declares a public field that scripts can read and write. An optional last argument is its first value.
#define SCRIPT_FIELD(Type, name, ...)                                                                                  \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
public:                                                                                                                \
    Type name{__VA_ARGS__};

/// Lets scripts reach a static member through its class, where it has no patch slot to show that it is static.
#define SCRIPT_STATIC(member) Q_CLASSINFO(#member, "static")

/// SCRIPT_FIELD for a static field.
#define SCRIPT_STATIC_FIELD(Type, name, ...)                                                                           \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
    SCRIPT_STATIC(name)                                                                                                \
public:                                                                                                                \
    static inline Type name{__VA_ARGS__};
