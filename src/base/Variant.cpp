#include "base/Variant.h"

#include "base/Error.h"
#include "base/Text.h"

#include <QMetaProperty>
#include <QSequentialIterable>

namespace base {
namespace {

QVariant recordFrom(const QVariantMap& fields, QMetaType type) {
    QVariant record(type);
    const QMetaObject& meta = *type.metaObject();
    for (auto [name, value] : fields.asKeyValueRange()) {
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

} // namespace

void throwWrongType(const QVariant& value, const char* wanted) {
    throw Error(format("cannot use {0} as {1}", value.isValid() ? value.typeName() : "nil", wanted));
}

void convertVariant(QVariant& value, QMetaType type) {
    if (value.metaType() == type || type == QMetaType::fromType<QVariant>())
        return;
    const bool isList = value.metaType() == QMetaType::fromType<QVariantList>();
    const bool isMap = value.metaType() == QMetaType::fromType<QVariantMap>();
    if (type.flags().testFlag(QMetaType::IsGadget) && (isMap || (isList && value.toList().isEmpty())))
        value = recordFrom(value.toMap(), type);
    else if (isList && QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>()))
        value = listFrom(value.toList(), type);
    else if (value.isNull() && type.flags().testFlag(QMetaType::IsPointer))
        value = QVariant(type);
    else if (QVariant converted = value; converted.convert(type))
        value = converted;
    else
        throwWrongType(value, type.name());
}

} // namespace base
