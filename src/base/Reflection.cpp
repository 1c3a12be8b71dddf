#include "base/Reflection.h"

#include "base/Error.h"
#include "base/Text.h"
#include "base/Variant.h"

#include <QVarLengthArray>

namespace base {
namespace {

std::vector<const QMetaObject*>& registeredClasses() {
    static std::vector<const QMetaObject*> classes;
    return classes;
}

/// The pointer that moc's code expects for a value of `type` held in `value`.
void* storageOf(QVariant& value, QMetaType type) {
    return type == QMetaType::fromType<QVariant>() ? &value : value.data();
}

bool isOrInherits(const QMetaObject* type, const QByteArray& name) {
    while (type && name != type->className() && !QByteArrayView(type->className()).endsWith("::" + name))
        type = type->superClass();
    return type != nullptr;
}

/// Makes `argument` fit parameter `index`, and returns the pointer to pass for it.
void* bind(QVariant& argument, const QMetaMethod& method, int index) {
    // A gadget that is lent, such as a stream, is passed itself. A `T&` parameter has no meta-type, only a name.
    if (const auto gadget = gadgetIn(argument); gadget && gadget->object) {
        if (isOrInherits(gadget->type, method.parameterTypeName(index).replace('&', "")))
            return gadget->object;
    }
    const QMetaType type = method.parameterMetaType(index);
    if (!type.isValid())
        throwWrongType(argument, method.parameterTypeName(index));
    convertVariant(argument, type);
    return storageOf(argument, type);
}

} // namespace

ClassRegistration::ClassRegistration(const QMetaObject& type) {
    registeredClasses().push_back(&type);
}

const QMetaObject* findClass(const QString& name) {
    const QByteArray wanted = name.toUtf8();
    for (const QMetaObject* type : registeredClasses()) {
        if (wanted == type->className())
            return type;
    }
    return QMetaType::fromName(wanted + '*').metaObject();
}

std::vector<QMetaMethod> findMethods(const QMetaObject& type, QByteArrayView name) {
    std::vector<QMetaMethod> found;
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type.method(i);
        if (method.access() == QMetaMethod::Public && method.methodType() != QMetaMethod::Signal &&
            method.name() == name)
            found.push_back(method);
    }
    return found;
}

QVariant invoke(void* object, const QMetaMethod& method, QVariantList arguments) {
    if (arguments.size() != method.parameterCount()) {
        throw Error(format("{0} takes {1} arguments, not {2}", method.methodSignature().constData(),
                           method.parameterCount(), arguments.size()));
    }
    const QMetaType resultType = method.returnMetaType();
    const bool hasResult = resultType.isValid() && resultType.id() != QMetaType::Void;
    QVariant result = hasResult && resultType != QMetaType::fromType<QVariant>() ? QVariant(resultType) : QVariant();

    QVarLengthArray<void*, 12> pointers{hasResult ? storageOf(result, resultType) : nullptr};
    const QVariantList given = arguments; // keeps alive what a converted argument only points into
    for (int i = 0; i < method.parameterCount(); ++i)
        pointers.append(bind(arguments[i], method, i));
    method.enclosingMetaObject()->d.static_metacall(static_cast<QObject*>(object), QMetaObject::InvokeMetaMethod,
                                                    method.relativeMethodIndex(), pointers.data());
    return result;
}

} // namespace base
