#pragma once

#include "base/Ref.h"

#include <QMetaMethod>
#include <QQmlParserStatus>
#include <qqml.h>

namespace engine {

/// What a scene wires to an event, as data: `Call { target: shop; method: "buy"; argument: 3 }`.
/// It is checked when the scene loads and run by the engine, so no exception ever crosses JavaScript.
class Action : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(Call)
    Q_PROPERTY(QObject* target READ target WRITE setTarget)
    Q_PROPERTY(QString method MEMBER m_methodName)
    Q_PROPERTY(QVariant argument MEMBER m_argument)

public:
    virtual void run();

    QObject* target() const { return m_target.get(); }
    void setTarget(QObject* target) { m_target = target; }

protected:
    void classBegin() override {}
    void componentComplete() override;

private:
    QVariantList arguments() const;

    base::Ref<QObject> m_target;
    QString m_methodName;
    QVariant m_argument;
    QMetaMethod m_method;
};

} // namespace engine
