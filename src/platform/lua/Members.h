#pragma once

#include <QMetaProperty>
#include <QVariant>

namespace platform::lua {

/// The fields and methods of what a handle holds, by name. A name that it lacks throws.
class Members {
public:
    /// `value` must outlive this view. When it is a record, writes change it in place.
    explicit Members(QVariant& value);

    QString className() const;
    /// Whether these are the static members of a class.
    bool isOfClass() const { return !m_address; }
    /// A field hides a method of the same name, which is then its getter.
    bool isMethod(const QByteArray& name) const;

    QVariant read(const QByteArray& name) const;
    void write(const QByteArray& name, QVariant value) const;
    QVariant call(const QByteArray& name, const QVariantList& arguments) const;

private:
    QMetaProperty field(const QByteArray& name) const;
    void requireReachable(const QMetaObject& owner, const QByteArray& name) const;
    [[noreturn]] void fail(const char* pattern, const QByteArray& name) const;

    const char* m_typeName;
    const QMetaObject* m_type = nullptr;
    void* m_address = nullptr;
    /// The same as `m_address` for a QObject; null for a gadget.
    QObject* m_object = nullptr;
};

} // namespace platform::lua
