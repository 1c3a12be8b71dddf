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
    for (int i = 0; i < method.parameterCount(); ++i) {
        const QMetaType type = method.parameterMetaType(i);
        if (!type.isValid())
            throw Error(format("{0} cannot be called by name", method.methodSignature().constData()));
        convertVariant(arguments[i], type);
        pointers.append(storageOf(arguments[i], type));
    }
    method.enclosingMetaObject()->d.static_metacall(static_cast<QObject*>(object), QMetaObject::InvokeMetaMethod,
                                                    method.relativeMethodIndex(), pointers.data());
    return result;
}

} // namespace base
