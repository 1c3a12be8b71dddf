/*
 * Carries out what scripts do to a handle. The constructor works out which meta-object and address
 * the value has; read, write and call then look the name up there. A null address stands for a
 * class, whose static members alone may be used, so field and call both ask requireReachable
 * before they touch a member. Objects go through QMetaProperty, records and lent values through
 * its gadget functions, and static fields straight through moc. A name that cannot be used ends in
 * fail, which throws.
 */
#include "platform/lua/Members.h"

#include "base/Error.h"
#include "base/Reflection.h"
#include "base/Text.h"
#include "base/Variant.h"
#include "platform/lua/Handle.h"

#include <QQmlListReference>

namespace platform::lua {
namespace {

/// QMetaProperty insists on an object, so a static field is reached through moc's own function.
void accessStatic(const QMetaProperty& field, QMetaObject::Call access, QVariant& value) {
    // moc expects the address of a value that already has the field's type; for a QVariant field
    // that is the variant itself, not what it contains.
    void* arguments[] = {field.metaType() == QMetaType::fromType<QVariant>() ? &value : value.data()};
    field.enclosingMetaObject()->d.static_metacall(nullptr, access, field.relativePropertyIndex(), arguments);
}

void assignObjects(const QQmlListReference& list, const QVariant& value) {
    const auto objects = base::fromVariant<std::vector<QObject*>>(value);
    const QMetaObject* type = list.listElementType(); // null unless it is a QML type
    const auto fits = [type](const QObject* object) { return type && type->cast(object); };
    // Checked before clear, so a refused list leaves the old one as it was. A null element fits
    // nothing, and without an element type only an empty list passes.
    if (!list.canClear() || !list.canAppend() || !std::ranges::all_of(objects, fits))
        base::throwWrongType(value, "this list of objects");
    list.clear();
    for (QObject* object : objects)
        list.append(object);
}

bool isText(QMetaType type) {
    return type.id() == QMetaType::QString || type.id() == QMetaType::QByteArray;
}

bool isFraction(QMetaType type) {
    return type.id() == QMetaType::Float || type.id() == QMetaType::Double;
}

/// Ranks overloads. Texts and numbers convert to each other, so the one that needs this least is the best.
int fitOf(const QMetaMethod& method, const QVariantList& arguments) {
    // Stays below the 0 of a method that takes no arguments.
    if (!base::accepts(method, arguments))
        return -1;
    int fit = 0;
    for (int i = 0; i < arguments.size(); ++i) {
        const QMetaType given = arguments[i].metaType();
        const QMetaType wanted = method.parameterMetaType(i);
        // Given a QString and an integer, an accepted method taking (QString, int) scores 2 + 2 =
        // 4 and one taking (int, int) scores 1 + 2 = 3, so the first wins.
        fit += (isText(given) == isText(wanted)) + (isFraction(given) == isFraction(wanted));
    }
    return fit;
}

} // namespace

Members::Members(QVariant& value) : m_typeName(value.typeName()) {
    if (QObject* object = base::objectIn(value).value_or(nullptr)) {
        m_type = object->metaObject();
        m_address = m_object = object;
    } else if (const std::optional<base::Borrowed> gadget = base::gadgetIn(value)) {
        m_type = gadget->type;
        m_address = gadget->object;
    } else if (value.metaType() == QMetaType::fromType<ScriptClass>()) {
        m_type = value.value<ScriptClass>().type;
    } else if (value.metaType().flags().testFlag(QMetaType::IsGadget)) {
        m_type = value.metaType().metaObject();
        // data() detaches, so a write changes the record in this handle and not other copies of
        // it.
        m_address = value.data();
    }
}

QString Members::className() const {
    return QString::fromUtf8(m_type ? m_type->className() : m_typeName);
}

bool Members::isMethod(const QByteArray& name) const {
    return m_type && m_type->indexOfProperty(name) < 0 && !base::findMethods(*m_type, name).empty();
}

QVariant Members::read(const QByteArray& name) const {
    const QMetaProperty property = field(name);
    if (!isOfClass())
        return m_object ? property.read(m_object) : property.readOnGadget(m_address);
    QVariant value =
        property.metaType() == QMetaType::fromType<QVariant>() ? QVariant() : QVariant(property.metaType());
    accessStatic(property, QMetaObject::ReadProperty, value);
    return value;
}

void Members::write(const QByteArray& name, QVariant value) const {
    const QMetaProperty property = field(name);
    // Tested before isWritable, because a list property is normally changed through its list and
    // has no setter.
    if (m_object && property.metaType().flags().testFlag(QMetaType::IsQmlList))
        return assignObjects(QQmlListReference(m_object, name), value);
    if (!property.isWritable() || property.isConstant())
        fail("{0}::{1} cannot be written", name);
    // Above all for accessStatic, which passes on the raw address of the value without checking
    // its type.
    base::convertVariant(value, property.metaType());
    if (isOfClass())
        accessStatic(property, QMetaObject::WriteProperty, value);
    else if (!(m_object ? property.write(m_object, value) : property.writeOnGadget(m_address, value)))
        fail("{0}::{1} refuses this value", name);
}

QVariant Members::call(const QByteArray& name, const QVariantList& arguments) const {
    const std::vector<QMetaMethod> methods = m_type ? base::findMethods(*m_type, name) : std::vector<QMetaMethod>();
    if (methods.empty())
        fail("{0} has no method \"{1}\"", name);
    // When none fits, one with the right number of parameters gives the most telling error.
    const QMetaMethod method = std::ranges::max(methods, {}, [&](const QMetaMethod& candidate) {
        // Compared by fit first, then by count; among equals the first method found wins.
        return std::pair(fitOf(candidate, arguments), candidate.parameterCount() == arguments.size());
    });
    requireReachable(*method.enclosingMetaObject(), name);
    return base::invoke(m_address, method, arguments);
}

QMetaProperty Members::field(const QByteArray& name) const {
    const int index = m_type ? m_type->indexOfProperty(name) : -1;
    if (index < 0)
        fail("{0} has no member \"{1}\"", name);
    const QMetaProperty property = m_type->property(index);
    // The owner is the class that declares the member, which may be a base of m_type.
    requireReachable(*property.enclosingMetaObject(), name);
    return property;
}

void Members::requireReachable(const QMetaObject& owner, const QByteArray& name) const {
    if (isOfClass() && !base::isStatic(owner, name))
        fail("{0}::{1} is not static", name);
}

void Members::fail(const char* pattern, const QByteArray& name) const {
    throw base::Error(base::format(pattern, className(), name.constData()));
}

} // namespace platform::lua
