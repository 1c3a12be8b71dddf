/*
 * Turns a request into one line of text. print picks the form by a value's type and hands records
 * and lists to printEach, which calls print again for each member, so values may be nested.
 */
#include "standin/Request.h"

#include <QMetaProperty>

namespace standin {
namespace {

QString print(const QVariant& value);

QString printEach(const QVariantList& values) {
    QStringList texts;
    std::ranges::transform(values, std::back_inserter(texts), print);
    return texts.join(u", ");
}

// The fields come in the order in which the record type declares its properties.
QVariantList fieldsOf(const QVariant& record, const QMetaObject& type) {
    QVariantList fields;
    for (int i = 0; i < type.propertyCount(); ++i)
        fields.append(type.property(i).readOnGadget(record.constData()));
    return fields;
}

QString print(const QVariant& value) {
    if (value.typeId() == QMetaType::QString)
        return u'"' + value.toString() + u'"';
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("entitycall"); // the only bytes in a request, and they carry nothing
    if (const QMetaObject* type = value.metaType().metaObject())
        return u'{' + printEach(fieldsOf(value, *type)) + u'}';
    if (value.canConvert<QVariantList>())
        return u'[' + printEach(value.value<QVariantList>()) + u']';
    // Numbers and the like end here; a value that has no text form gives an empty string.
    return value.toString();
}

} // namespace

std::string describe(const Request& request) {
    return (request.name + u'(' + printEach(request.arguments) + u')').toStdString();
}

} // namespace standin
