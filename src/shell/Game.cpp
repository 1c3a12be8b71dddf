#include "shell/Game.h"

#include "defs/Account.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/SceneNotices.h"
#include "ui/Sprites.h"
#include "ui/Theme.h"

#include <QIcon>

namespace shell {

Game::Game()
    : m_stage({{LoginScene, QUrl("qrc:/qt/qml/Corvenna/shell/startup/LoginScene.qml")},
               {MainScene, QUrl("qrc:/qt/qml/Corvenna/shell/main/MainScene.qml")}}) {
    ui::Theme::install();
    Account::notices = std::make_shared<SceneNotices>();
    platform::device::onFocusChanged(&m_stage, [this](bool hasFocus) { m_stage.setFocused(hasFocus); });
    // A first start writes a key for each formation slot, which would otherwise save the store once for each.
    m_stage.setAroundStart([](const std::function<void()>& start) {
        const platform::settings::Batch batch;
        start();
    });

    QQuickWindow& window = m_stage.window();
    window.setTitle(QStringLiteral("Corvenna"));
    window.setIcon(QPixmap::fromImage(ui::drawSprite(QStringLiteral("decor/app"), {128, 128})));
    window.setColor(ui::Theme::ink);
    m_stage.loadScene(LoginScene);
}

} // namespace shell
