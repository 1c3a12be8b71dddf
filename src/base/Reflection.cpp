/*
 * Finds classes and methods by name and calls them through the code that moc generates. For a
 * call, invoke binds the arguments to the parameters, makes room for the result and hands over an
 * array of pointers, result first. The same binding serves accepts, which stops short of the call,
 * so the two agree on what fits.
 */
#include "base/Reflection.h"

#include "base/Error.h"
#include "base/Patch.h"
#include "base/Text.h"
#include "base/Variant.h"

#include <QVarLengthArray>

namespace base {
namespace {

// A local static, because registrations run during static initialisation and the list must exist
// by the first of them.
std::vector<const QMetaObject*>& registeredClasses() {
    static std::vector<const QMetaObject*> classes;
    return classes;
}

/// The pointer that moc's code expects for a value of `type` held in `value`.
void* storageOf(QVariant& value, QMetaType type) {
    // A QVariant parameter wants the QVariant itself, any other type the value inside it.
    return type == QMetaType::fromType<QVariant>() ? &value : value.data();
}

// Walks up the base classes. A name may leave out outer namespaces, as parameter types often do:
// "Bag" matches "HX::Bag", but not "HX::OldBag".
bool isOrInherits(const QMetaObject* type, const QByteArray& name) {
    while (type && name != type->className() && !QByteArrayView(type->className()).endsWith("::" + name))
        type = type->superClass();
    return type != nullptr;
}

/// The arguments of one call, converted to the method's parameters.
class BoundArguments {
public:
    BoundArguments(const QMetaMethod& method, QVariantList arguments) : m_values(std::move(arguments)) {
        if (m_values.size() != method.parameterCount()) {
            throw Error(format("{0} takes {1} arguments, not {2}", method.methodSignature().constData(),
                               method.parameterCount(), m_values.size()));
        }
        // The pointers lead into m_values, so from here on that list must keep its size.
        for (int i = 0; i < method.parameterCount(); ++i)
            pointers.append(bind(m_values[i], method, i));
    }

    QVarLengthArray<void*, 12> pointers;

private:
    void* bind(QVariant& argument, const QMetaMethod& method, int index) {
        // A gadget that is lent, such as a stream, is passed itself. A `T&` parameter has no meta-type, only a name.
        const std::optional<Borrowed> gadget = gadgetIn(argument);
        if (gadget && gadget->object && isOrInherits(gadget->type, method.parameterTypeName(index).replace('&', "")))
            return gadget->object;

        const QMetaType type = method.parameterMetaType(index);
        if (!type.isValid())
            throwWrongType(argument, method.parameterTypeName(index));
        // A view owns nothing, so its bytes are kept in m_viewed. When that list grows, it moves
        // the QByteArray handles but not their bytes, and earlier views stay valid.
        if (type == QMetaType::fromType<QByteArrayView>())
            argument = QVariant::fromValue(QByteArrayView(m_viewed.emplace_back(fromVariant<QByteArray>(argument))));
        m_given.append(argument);
        convertVariant(argument, type);
        return storageOf(argument, type);
    }

    QVariantList m_values;
    /// What the converted values only point into: shared objects and the bytes behind views.
    QVariantList m_given;
    QByteArrayList m_viewed;
};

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
    // Qt registers object types as pointers, so "HX::Bag" is looked up as "HX::Bag*". An unknown
    // name gives null.
    return QMetaType::fromName(wanted + '*').metaObject();
}

std::vector<QMetaMethod> findMethods(const QMetaObject& type, QByteArrayView name) {
    std::vector<QMetaMethod> found;
    // Qt numbers inherited methods first, so counting down yields the most derived ones first.
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type.method(i);
        if (method.access() == QMetaMethod::Public && method.methodType() != QMetaMethod::Signal &&
            method.name() == name)
            found.push_back(method);
    }
    return found;
}

QVariant invoke(void* object, const QMetaMethod& method, QVariantList arguments) {
    // Must live until the call returns, as it owns what the pointers lead to.
    const BoundArguments bound(method, std::move(arguments));
    const QMetaType resultType = method.returnMetaType();
    const bool hasResult = resultType.isValid() && resultType.id() != QMetaType::Void;
    // The generated code assigns to an existing value, so one is default-constructed here. For a
    // QVariant result an empty one will do.
    QVariant result = hasResult && resultType != QMetaType::fromType<QVariant>() ? QVariant(resultType) : QVariant();

    QVarLengthArray<void*, 12> pointers{hasResult ? storageOf(result, resultType) : nullptr};
    pointers.append(bound.pointers.data(), bound.pointers.size());
    // Taken from the class that declares the method, not from the object's own, because the
    // relative index below counts within that class.
    const auto metacall = method.enclosingMetaObject()->d.static_metacall;
    if (!metacall)
        throw Error(format("{0} cannot be called by name", method.methodSignature().constData()));
    metacall(static_cast<QObject*>(object), QMetaObject::InvokeMetaMethod, method.relativeMethodIndex(),
             pointers.data());
    return result;
}

bool accepts(const QMetaMethod& method, QVariantList arguments) {
    try {
        const BoundArguments bound(method, std::move(arguments));
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool isStatic(const QMetaObject& type, const QByteArray& member) {
    const int note = type.indexOfClassInfo(member);
    // The lookup also finds notes of base classes, and gives -1 for none; the offset check lets
    // through only those declared by the type itself.
    if (note >= type.classInfoOffset() && QByteArrayView(type.classInfo(note).value()) == "static")
        return true;
    return patch::isStatic(type.className() + ("::" + member));
}

} // namespace base
