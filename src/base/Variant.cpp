/*
 * Converts a dynamic value to a wanted type. `convertVariant` returns at once when the types
 * agree; otherwise `converted` tries one kind of conversion after another, with references and
 * records settled before Qt's own conversion gets its turn. Lists and records call
 * `convertVariant` again for their parts, so nested values are handled by recursion. `objectIn`
 * and `gadgetIn` recognise what a value refers to by its metatype flags or its type's name, then
 * read the stored bytes directly.
 */
#include "base/Variant.h"

#include "base/Error.h"
#include "base/Reflection.h"
#include "base/Text.h"

#include <QMetaProperty>
#include <QSequentialIterable>

#include <cmath>

namespace base {
namespace {

// moc's code hands us references of types that nobody registered, so we know them by their names. All references of
// one kind have one layout, and QObject is always the first base of its subclasses.
constexpr QByteArrayView refPrefix = "base::Ref<";
constexpr QByteArrayView sharedPrefix = "std::shared_ptr<";
static_assert(std::is_standard_layout_v<Ref<QObject>> && sizeof(Ref<QObject>) == sizeof(QPointer<QObject>));

/// "T" of a type named "<prefix>T>"; empty for any other type.
QByteArray targetName(QMetaType type, QByteArrayView prefix) {
    const QByteArrayView name = type.name();
    if (!name.startsWith(prefix))
        return {};
    // `base::Ref<const Foo>` loses its prefix, then the closing bracket, then `const `, which
    // leaves `Foo` for the class lookups.
    return name.sliced(prefix.size()).chopped(1).toByteArray().replace("const ", "");
}

const QMetaObject* sharedClassOf(const QVariant& value) {
    const QByteArray name = targetName(value.metaType(), sharedPrefix);
    return name.isEmpty() ? nullptr : findClass(name);
}

bool isObjectClass(const QMetaObject* type) {
    return type && type->inherits(&QObject::staticMetaObject);
}

// Nothing checks this cast: the caller must first have matched the metatype to `T` or to a type of
// the same layout.
template <class T>
const T& storedAs(const QVariant& value) {
    return *static_cast<const T*>(value.constData());
}

/// `value` as a reference of `type`, when that is a kind of reference that can be made from it.
std::optional<QVariant> referenceFrom(const QVariant& value, QMetaType type) {
    const QByteArray refClass = targetName(type, refPrefix);
    const QByteArray sharedClass = targetName(type, sharedPrefix);
    if (!type.flags().testFlag(QMetaType::IsPointer) && refClass.isEmpty() && sharedClass.isEmpty())
        return std::nullopt;
    const std::optional<QObject*> object = objectIn(value);
    // An empty `std::optional` does not equal `nullptr`, so this catches nil and null objects,
    // while a value that is no object goes on to the gadget test. The result is a default-built,
    // and so null, reference.
    if (value.isNull() || object == nullptr)
        return QVariant(type);
    if (const auto gadget = gadgetIn(value); gadget && type.flags().testFlag(QMetaType::PointerToGadget))
        return gadget->type->inherits(type.metaObject()) ? std::optional(QVariant(type, &gadget->object))
                                                         : std::nullopt;
    if (!object)
        return std::nullopt;
    if (type.flags().testFlag(QMetaType::PointerToQObject) && type.metaObject()->cast(*object))
        return QVariant(type, &*object);
    if (const Ref<QObject> reference = *object; reference->inherits(refClass))
        return QVariant(type, &reference);
    // A shared pointer is made only from another one, because a bare pointer or a `Ref` has no
    // share of ownership to pass on. The copy joins the existing owners.
    if (sharedClassOf(value) && (*object)->inherits(sharedClass))
        return QVariant(type, value.constData());
    return std::nullopt;
}

QVariant recordFrom(const QVariantMap& fields, QMetaType type) {
    QVariant record(type);
    const QMetaObject& meta = *type.metaObject();
    for (auto [name, value] : fields.asKeyValueRange()) {
        // An unknown name has index -1, which yields an invalid property that is not writable, so
        // one test rejects unknown and read-only fields. Fields that the map leaves out keep their
        // defaults.
        const QMetaProperty field = meta.property(meta.indexOfProperty(name.toUtf8()));
        if (!field.isWritable())
            throw Error(format("{0} has no field \"{1}\"", type.name(), name));
        QVariant converted = value;
        convertVariant(converted, field.metaType());
        field.writeOnGadget(record.data(), converted);
    }
    return record;
}

QVariant listFrom(const QVariantList& elements, QMetaType type) {
    QVariant list(type);
    auto view = list.view<QSequentialIterable>();
    for (QVariant element : elements) {
        convertVariant(element, view.valueMetaType());
        view.addValue(element);
    }
    return list;
}

/// Qt would round a fraction to fit an integer; we take it for a mistake.
bool fitsNumber(double number, QMetaType type) {
    // For an integer 2.0 fits and 2.5 does not, nor do NaN and infinity. A wanted `double` never
    // gets here, since `convertVariant` returns early on equal types.
    const bool keepsFraction = type.id() == QMetaType::Float || type.id() == QMetaType::QString;
    return keepsFraction || (std::isfinite(number) && number == std::trunc(number));
}

std::optional<QVariant> converted(QVariant value, QMetaType type) {
    if (auto reference = referenceFrom(value, type))
        return reference;
    // An empty list passes for a map without fields and so gives a default-built record.
    if (type.flags().testFlag(QMetaType::IsGadget) &&
        (value.typeId() == QMetaType::QVariantMap || value == QVariantList()))
        return recordFrom(value.toMap(), type);
    if (const auto gadget = gadgetIn(value); gadget && gadget->type->metaType() == type && isCopyable(type))
        return QVariant(type, gadget->object);
    if (isListType(type) && isListType(value.metaType()))
        return listFrom(value.value<QVariantList>(), type);
    if (type == QMetaType::fromType<bool>() && !value.isValid())
        return false;
    // Function types named through `takesCallables` have a converter from `Callable`; for them nil
    // becomes an empty function.
    if (!value.isValid() && QMetaType::canConvert(QMetaType::fromType<Callable>(), type))
        return QVariant(type);
    if (value.typeId() == QMetaType::Double && !fitsNumber(value.toDouble(), type))
        return std::nullopt;
    // `convert` overwrites its object even when it fails, so it works on the by-value copy.
    return value.convert(type) ? std::optional(value) : std::nullopt;
}

} // namespace

void throwWrongType(const QVariant& value, const char* wanted) {
    throw Error(format("cannot use {0} as {1}", value.isValid() ? value.typeName() : "nil", wanted));
}

bool isListType(QMetaType type) {
    return type != QMetaType::fromType<QString>() && type != QMetaType::fromType<QByteArray>() &&
           QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>());
}

bool isCopyable(QMetaType type) {
    return type.isValid() && type.iface()->copyCtr;
}

std::optional<QObject*> objectIn(const QVariant& value) {
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return storedAs<QObject*>(value);
    // Read as a `QPointer`, a reference to a destroyed object gives null instead of a dangling
    // pointer.
    if (!targetName(value.metaType(), refPrefix).isEmpty())
        return storedAs<QPointer<QObject>>(value).data();
    if (isObjectClass(sharedClassOf(value)))
        return storedAs<std::shared_ptr<QObject>>(value).get();
    return std::nullopt;
}

std::optional<Borrowed> gadgetIn(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Borrowed>()) {
        const auto& lent = storedAs<Borrowed>(value);
        // Tested before the type, so an ended loan throws even when the lent object is no gadget.
        if (lent.loan && lent.loan->expired())
            throw Error("the object was lent only for a call that has ended");
        return lent.type ? std::optional(lent) : std::nullopt;
    }
    if (value.metaType().flags().testFlag(QMetaType::PointerToGadget))
        return Borrowed{storedAs<void*>(value), value.metaType().metaObject()};
    if (const QMetaObject* type = sharedClassOf(value); type && !isObjectClass(type))
        return Borrowed{storedAs<std::shared_ptr<void>>(value).get(), type};
    return std::nullopt;
}

void convertVariant(QVariant& value, QMetaType type) {
    if (value.metaType() == type || type == QMetaType::fromType<QVariant>())
        return;
    const std::optional<QVariant> result = converted(value, type);
    if (!result)
        throwWrongType(value, type.name());
    // Assigned only on success: a throw leaves `value` as it was.
    value = *result;
}

} // namespace base
