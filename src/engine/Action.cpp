/*
 * Resolves the method once, when QML has set all properties, and later calls it through the stored
 * meta-method; without a match, loading only warns and run() throws.
 */
#include "engine/Action.h"

#include "base/Error.h"
#include "base/Reflection.h"
#include "base/Text.h"

#include <QQmlInfo>

namespace engine {

void Action::run() {
    if (!m_method.isValid())
        throw base::Error(base::format("the action \"{0}\" is not wired", m_methodName));
    base::invoke(&*m_target, m_method, arguments());
}

void Action::componentComplete() {
    if (m_target) {
        for (const QMetaMethod& method : base::findMethods(*m_target->metaObject(), m_methodName.toUtf8())) {
            if (method.parameterCount() == arguments().size()) {
                m_method = method;
                return;
            }
        }
    }
    qmlWarning(this) << "the target has no method" << m_methodName << "with" << arguments().size() << "arguments";
}

QVariantList Action::arguments() const {
    // An argument left unset is an invalid QVariant and counts as none, so overloads are matched
    // with 0 or 1 parameters.
    return m_argument.isValid() ? QVariantList{m_argument} : QVariantList();
}

} // namespace engine

#include "moc_Action.cpp"
