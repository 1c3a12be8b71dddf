/*
 * Gives a codec that overrides nothing its behaviour: it consumes no bytes, writes none, and
 * accepts only an absent value.
 */
#include "defs/DataType.h"

#include "base/Patch.h"
#include "net/framing/Bundle.h"

namespace Veltor {

void DATATYPE_BASE::bind() {
    PATCHABLE();
}

QVariant DATATYPE_BASE::createFromStream(MemoryStream& stream) const {
    PATCHABLE_R(QVariant, stream);
    return {};
}

void DATATYPE_BASE::addToStream(Bundle& bundle, const QVariant& value) const {
    PATCHABLE(bundle, value);
}

QVariant DATATYPE_BASE::parseDefaultValStr(const QString& text) const {
    PATCHABLE_R(QVariant, text);
    return {};
}

bool DATATYPE_BASE::isSameType(const QVariant& value) const {
    PATCHABLE_R(bool, value);
    return !value.isValid();
}

QString DATATYPE_BASE::toString() const {
    // The virtual typeName() supplies the ending, so a derived codec overrides that alone to be
    // named correctly in errors.
    return QStringLiteral("Veltor.DATATYPE_") + typeName();
}

const char* DATATYPE_BASE::typeName() const {
    return "BASE";
}

} // namespace Veltor
