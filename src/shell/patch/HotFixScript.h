#pragma once

#include "engine/Component.h"
#include "platform/Config.h"

#include <QQmlComponent>

#include <map>
#include <memory>

namespace platform::lua {
class Environment;
}

namespace HX {

/// The patch loader: fetches the signed Lua scripts at start-up and runs them (docs/patching.md). It outlives the login
/// scene, and start-up does not wait for it.
class HotFixScript : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The platform's folder on the patch server bears the enumerator's name.
    enum Fold { android_53, android_521, ios_53, ios_521, test };
    Q_ENUM(Fold)

    /// The values of `loadstate`.
    enum LoadState { Patched = -1, RunningMainScript = 0, Unpatched = 1 };

    SCRIPT_STATIC_FIELD(base::Ref<HX::HotFixScript>, Instance)
    SCENE_VALUE(QString, hotfixServer, platform::config().patch.server)
    SCENE_ENUM(HX::HotFixScript::Fold, fold, static_cast<Fold>(platform::config().patch.folder))
    SCENE_VALUE(QString, mainScript, platform::config().patch.mainScript)
    /// Both are raised after each script's arrival; the listeners of the first decide when the scripts run.
    SCENE_EVENT(_onscriptsLoading)
    SCENE_EVENT(onscriptsLoading)
    /// Raised once, when patching is done, skipped or given up.
    SCENE_EVENT(onhotfixed)
    SCRIPT_FIELD(int, _loadstate, Unpatched)
    /// A deployment without a patch server has patching off.
    SCENE_VALUE(bool, isuse, platform::config().patch.enabled && !platform::config().patch.server.isEmpty())
    Q_PROPERTY(int int_scriptsLoaded READ int_scriptsLoaded)
    Q_PROPERTY(int total_scriptsLoading READ total_scriptsLoading)
    Q_PROPERTY(bool isloadComplete READ isloadComplete)
    Q_PROPERTY(int loadstate READ loadstate)

public:
    HotFixScript();
    ~HotFixScript() override;

    int int_scriptsLoaded() const;
    int total_scriptsLoading() const;
    bool isloadComplete() const;
    int loadstate() const;

    /// The address of a file in this client's folder on the patch server.
    QString addressOf(const QString& file) const;

public Q_SLOTS:
    void init();
    /// Enters a script in the table and fetches it. Throws when the name is there already.
    void addScripts(const QString& name);
    void loadLua(const QString& name);
    /// Makes the Lua environment and runs the main script.
    void dohotfix();
    /// The text of a script for `require`; empty unless it has arrived and its signature has been verified.
    QByteArray MyLoader(const QString& name) const;

    // Places for patches. The first is called after the main script has run.
    void loadScripts();
    void loadScriptsComplete();

    /// Fetches the signed bundle at `filePath`, and keeps its "<resName>.qml" for `GetTemplate`.
    void LoadResource(const QString& resName, const QString& filePath);
    /// Throws when no such template has been loaded.
    static QQmlComponent* GetTemplate(const QString& name);
    void LoadScene(int buildIndex);

private:
    struct Script {
        QString name;
        QByteArray text;
    };

    void start() override;
    void onDisable() override;
    void onDestroy() override;

    QString disposeScript() const { return mainScript + "Dispose"; }
    void store(const QString& name, const QByteArray& text);
    void giveUp();
    void whenAllHaveArrived(void (HotFixScript::*pass)());
    void runAllScripts();

    static inline std::map<QString, base::Ref<QQmlComponent>> templateDict;

    std::unique_ptr<platform::lua::Environment> luaEnv;
    /// In the order in which they were added.
    std::vector<Script> scriptsLoading;
    bool m_awaitsFirstPass = false;
};

} // namespace HX
