#include "shell/patch/HotFixScript.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Stage.h"
#include "platform/lua/Environment.h"
#include "shell/patch/GameFunctions.h"
#include "shell/patch/SignedDownload.h"
#include "shell/patch/TemplateBundle.h"

#include <QMetaEnum>

namespace HX {

HotFixScript::HotFixScript() = default;
HotFixScript::~HotFixScript() = default;

void HotFixScript::start() {
    PATCHABLE();
    if (Instance)
        return destroy();
    Instance = this;
    engine::stage().keep(object());
    init();
}

void HotFixScript::init() {
    PATCHABLE();
    if (!isuse) {
        base::log::info("hotfixscript init isuse");
        return onhotfixed.invoke();
    }
    base::log::info("init");
    scriptsLoading.clear();
    for (const QString& name : {mainScript, QStringLiteral("util"), disposeScript()})
        addScripts(name);
    m_awaitsFirstPass = true;
    whenAllHaveArrived(&HotFixScript::dohotfix);
}

// The table of scripts.

int HotFixScript::int_scriptsLoaded() const {
    PATCHABLE_R(int);
    return std::ranges::count_if(scriptsLoading, [](const Script& script) { return !script.text.isEmpty(); });
}

int HotFixScript::total_scriptsLoading() const {
    PATCHABLE_R(int);
    return std::ssize(scriptsLoading);
}

bool HotFixScript::isloadComplete() const {
    PATCHABLE_R(bool);
    return int_scriptsLoaded() == total_scriptsLoading();
}

QString HotFixScript::addressOf(const QString& file) const {
    return base::format("{0}/{1}/{2}/{3}", hotfixServer, mainScript, QMetaEnum::fromType<Fold>().valueToKey(fold),
                        file);
}

void HotFixScript::addScripts(const QString& name) {
    PATCHABLE(name);
    if (std::ranges::count(scriptsLoading, name, &Script::name) > 0)
        throw base::Error(base::format("the script \"{0}\" has been added already", name));
    scriptsLoading.push_back({name, {}});
    loadLua(name);
}

void HotFixScript::loadLua(const QString& name) {
    PATCHABLE(name);
    downloadSignedText(*this, addressOf(name + ".lua.txt"), [loader = base::Ref(this), name](const auto& text) {
        if (text)
            loader->store(name, *text);
        else if (loader->m_awaitsFirstPass)
            loader->giveUp();
    });
}

void HotFixScript::store(const QString& name, const QByteArray& text) {
    if (const auto known = std::ranges::find(scriptsLoading, name, &Script::name); known != scriptsLoading.end())
        known->text = text;
    else
        scriptsLoading.push_back({name, text});
    onscriptsLoading.invoke();
    _onscriptsLoading.invoke();
}

QByteArray HotFixScript::MyLoader(const QString& name) const {
    PATCHABLE_R(QByteArray, name);
    const auto found = std::ranges::find(scriptsLoading, name, &Script::name);
    return found == scriptsLoading.end() ? QByteArray() : found->text;
}

// Running them.

int HotFixScript::loadstate() const {
    PATCHABLE_R(int);
    return _loadstate;
}

void HotFixScript::whenAllHaveArrived(void (HotFixScript::*pass)()) {
    _onscriptsLoading.add([this, pass] {
        if (!isloadComplete())
            return;
        m_awaitsFirstPass = false;
        _onscriptsLoading.clear();
        (this->*pass)();
    });
}

void HotFixScript::giveUp() {
    m_awaitsFirstPass = false;
    _onscriptsLoading.clear();
    base::log::warning("The game goes on without patches.");
    onhotfixed.invoke();
}

void HotFixScript::dohotfix() {
    PATCHABLE();
    whenAllHaveArrived(&HotFixScript::runAllScripts);
    base::log::info("dohotfix");
    _loadstate = RunningMainScript;
    base::guarded("the main script", [this] {
        luaEnv = std::make_unique<platform::lua::Environment>();
        addGameFunctions(*luaEnv);
        luaEnv->setResolver([this](const QString& name) {
            const QByteArray text = MyLoader(name);
            return text.isEmpty() ? std::nullopt : std::optional(text);
        });
        luaEnv->run(MyLoader(mainScript));
    });
    loadScripts();
    _loadstate = Patched;
    onhotfixed.invoke();
    base::log::info("dohotfix onhotfixed 1");
}

void HotFixScript::runAllScripts() {
    for (const Script& script : std::vector(scriptsLoading)) { // a copy: a script may add further ones
        luaEnv->run(script.text);
        base::log::info(base::format("require '{0}'", script.name));
    }
}

void HotFixScript::loadScripts() {
    PATCHABLE();
}

void HotFixScript::loadScriptsComplete() {
    PATCHABLE();
}

void HotFixScript::onDisable() {
    PATCHABLE();
    if (!isuse || !luaEnv)
        return;
    const QByteArray text = MyLoader(disposeScript());
    base::log::info(QString::fromUtf8(text));
    luaEnv->run(text);
}

void HotFixScript::onDestroy() {
    PATCHABLE();
    luaEnv.reset();
}

// Services for patches.

void HotFixScript::LoadResource(const QString& resName, const QString& filePath) {
    PATCHABLE(resName, filePath);
    downloadSigned(*this, addressOf(filePath), [resName](const std::optional<QByteArray>& bundle) {
        if (!bundle)
            return;
        templateDict[resName] = &loadTemplate(*bundle, resName);
        base::log::info(base::format("LoadResourceCorotine: {0}", resName));
    });
}

QQmlComponent* HotFixScript::GetTemplate(const QString& name) {
    PATCHABLE_STATIC_R(QQmlComponent*, name);
    const auto found = templateDict.find(name);
    if (found == templateDict.end() || !found->second)
        throw base::Error(base::format("there is no template \"{0}\"", name));
    return found->second.get();
}

void HotFixScript::LoadScene(int buildIndex) {
    PATCHABLE(buildIndex);
    engine::stage().loadScene(buildIndex);
}

} // namespace HX

#include "moc_HotFixScript.cpp"
