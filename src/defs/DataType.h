#pragma once

#include <QVariant>

namespace Veltor {

class Bundle;
class MemoryStream;

/// The codec of one data type, for values whose type is known only at run time. It holds no state.
class DATATYPE_BASE {
public:
    virtual ~DATATYPE_BASE() = default;

    /// Runs once every type is registered.
    virtual void bind();
    virtual QVariant createFromStream(MemoryStream& stream) const;
    /// Throws, having written nothing, when the value cannot be converted to the type.
    virtual void addToStream(Bundle& bundle, const QVariant& value) const;
    virtual QVariant parseDefaultValStr(const QString& text) const;
    /// Whether a call by name may pass this value. Throws for a number that cannot be compared with an integer.
    virtual bool isSameType(const QVariant& value) const;

    /// The class name as error messages give it: "Veltor.DATATYPE_INT32".
    QString toString() const;

protected:
    virtual const char* typeName() const;
};

} // namespace Veltor
