#pragma once

#include <QQmlComponent>

namespace HX {

/// Loads "<name>.qml" from a bundle, a binary Qt resource file. The template lives as long as the stage. Throws when
/// there is no such template, or it is faulty. The bundle can carry code: verify it first.
QQmlComponent& loadTemplate(const QByteArray& bundle, const QString& name);

} // namespace HX
