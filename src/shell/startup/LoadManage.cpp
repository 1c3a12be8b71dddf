#include "shell/startup/LoadManage.h"

#include "shell/Game.h"
#include "shell/Screen.h"
#include "shell/rw/TextControl.h"
#include "shell/rw/Util.h"
#include "shell/startup/CreateRoleManage.h"
#include "shell/startup/Loadshow.h"
#include "shell/startup/PlatformSet.h"

namespace HX {
namespace {

constexpr int whole = 100;

} // namespace

int LoadManage::num() const {
    PATCHABLE_R(int);
    return RW::Util::numberIn(num_txt->text());
}

void LoadManage::setNum(int value) {
    PATCHABLE(value);
    num_txt->setText(base::format("{0}%", value));
    proess_img->setFillAmount(static_cast<float>(value) / whole);
}

void LoadManage::start() {
    PATCHABLE();
    textControl->addContent("LoadManage Start()");
    startLoad();
    version_txt->setText(RW::PlatformSet::versionLabel());
}

void LoadManage::startLoad() {
    PATCHABLE();
    textControl->addContent("LoadManage startLoad()");
    login_go->show();
}

void LoadManage::login() {
    PATCHABLE();
    loadshow->object().hide();
    startTask(loadScene(shell::Game::MainScene));
}

engine::Task LoadManage::loadScene(int buildIndex) {
    PATCHABLE_R(engine::Task, buildIndex);
    return followLoad(buildIndex);
}

engine::Task LoadManage::followLoad(int buildIndex) {
    op = engine::stage().loadSceneAsync(buildIndex);
    op->allowSceneActivation = false;
    // The number catches up with each reading of the progress, and rests for a frame before the next reading; once the
    // scene is built, it catches up with the whole. All waits end with a frame, so that the number rises by one a frame
    // at most.
    for (bool isBuilt = false; !isBuilt;) {
        isBuilt = op->progress() >= engine::SceneLoad::builtProgress;
        currentNUM = isBuilt ? whole : base::truncate(op->progress() * whole);
        while (num() < currentNUM) {
            setNum(num() + 1);
            co_await engine::endOfFrame();
        }
        if (!isBuilt)
            co_await engine::endOfFrame();
    }
    op->allowSceneActivation = true;
}

} // namespace HX

#include "moc_LoadManage.cpp"
