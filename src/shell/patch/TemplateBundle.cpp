#include "shell/patch/TemplateBundle.h"

#include "base/Error.h"
#include "base/Text.h"
#include "engine/Stage.h"

#include <QResource>

namespace HX {
namespace {

/// Gives each bundle a resource folder of its own, so that none can hide the game's files or another's.
QString mount(const QByteArray& bundle) {
    // Qt reads a bundle in place, for as long as the process lives.
    static std::map<QByteArray, QString> folders;
    const auto [entry, isNew] = folders.try_emplace(bundle, base::format("/bundles/{0}", folders.size()));
    const auto& [bytes, folder] = *entry;
    if (isNew && !QResource::registerResource(reinterpret_cast<const uchar*>(bytes.constData()), folder)) {
        folders.erase(entry);
        throw base::Error("a bundle is not a Qt resource file");
    }
    return folder;
}

} // namespace

QQmlComponent& loadTemplate(const QByteArray& bundle, const QString& name) {
    QQmlEngine& qml = engine::stage().qmlEngine();
    auto loaded = std::make_unique<QQmlComponent>(&qml, QUrl(base::format("qrc:{0}/{1}.qml", mount(bundle), name)));
    if (!loaded->isReady())
        throw base::Error(base::format("the template \"{0}\" cannot be loaded: {1}", name, loaded->errorString()));
    loaded->setParent(&engine::stage().root());
    return *loaded.release();
}

} // namespace HX
