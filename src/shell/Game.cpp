#include "shell/Game.h"

#include "defs/Account.h"
#include "platform/Device.h"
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

    QQuickWindow& window = m_stage.window();
    window.setTitle(QStringLiteral("Corvenna"));
    window.setIcon(QPixmap::fromImage(ui::drawSprite(QStringLiteral("decor/app"), {128, 128})));
    window.setColor(ui::Theme::ink);
    m_stage.loadScene(LoginScene);
}

} // namespace shell
