#include "shell/patch/GameFunctions.h"

#include "base/Error.h"
#include "base/Reflection.h"
#include "base/Text.h"
#include "engine/Stage.h"
#include "net/events/Event.h"

#include <QQmlComponent>

namespace HX {

void addGameFunctions(platform::lua::Environment& lua) {
    lua.addFunction("find", [](const QString& className) {
        const QMetaObject* type = base::findClass(className);
        if (!type)
            throw base::Error(base::format("there is no class \"{0}\"", className));
        return engine::stage().findFirst(*type);
    });
    lua.addFunction(
        "on", [](const QString& event, const base::Callable& handler) { Veltor::Event::registerOut(event, handler); });
    lua.addFunction("instantiate", [](base::Ref<QQmlComponent> objectTemplate, base::Ref<engine::SceneObject> parent) {
        return &engine::instantiate(*objectTemplate, *parent);
    });
}

} // namespace HX
