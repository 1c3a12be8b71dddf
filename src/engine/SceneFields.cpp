/*
 * Turns what a scene wrote for an enumerated field into a number, by key for a string and by value
 * otherwise; the string "3" is therefore looked up as a key.
 */
#include "engine/SceneFields.h"

#include <QQmlInfo>

namespace engine {

std::optional<int> enumeratedValue(const QMetaEnum& enumeration, const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        bool isKnown = false;
        const int number = enumeration.keyToValue(value.toString().toUtf8().constData(), &isKnown);
        return isKnown ? std::optional(number) : std::nullopt;
    }
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    // Refuses 2.5, which no longer equals its whole-number conversion, and numbers without an
    // enumerator.
    if (!isNumber || value.toDouble() != number || !enumeration.valueToKey(number))
        return std::nullopt;
    return number;
}

void warnNotEnumerated(QObject* owner, const char* field, const QVariant& value) {
    qmlWarning(owner) << QStringLiteral("%1 takes no value \"%2\"").arg(QLatin1String(field), value.toString());
}

} // namespace engine
