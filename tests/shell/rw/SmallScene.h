#pragma once

#include "base/Clock.h"
#include "engine/Engine.h"
#include "platform/DataFolder.h"
#include "platform/Sandbox.h"
#include "support/LogGuard.h"

#include <QCoreApplication>
#include <QFile>
#include <QtCore/qtestsupport_core.h>

#include <gmock/gmock.h>

namespace test {

/// A fixture whose scene is a few lines of QML, on a new device with a stepped clock.
class SmallScene : public testing::Test {
protected:
    /// Starts the game anew, with `content` inside a root object named "Canvas".
    void load(const QByteArray& content) {
        m_stage.reset();
        QFile file(platform::dataFolder() + "/Scene.qml");
        file.open(QIODevice::WriteOnly);
        file.write("import Corvenna\nimport Corvenna.Engine\nSceneObject {\nname: 'Canvas'\n" + content + "\n}");
        file.close();
        m_stage.emplace(std::map<int, QUrl>{{0, QUrl::fromLocalFile(file.fileName())}});
        m_stage->loadScene(0);
    }

    /// Lets that many game seconds pass.
    void play(int seconds) {
        using namespace std::chrono_literals;
        for (int frame = 0; frame < seconds * 4; ++frame) {
            clock.advance(250ms);
            m_stage->frame();
        }
    }

    /// Waits for something outside the game, such as a server: frames run, but next to no game time passes.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& isDone) {
        const auto step = [&] {
            clock.advance(std::chrono::microseconds(1));
            m_stage->frame();
            return isDone();
        };
        return QTest::qWaitFor(step, 20'000);
    }

    platform::Sandbox sandbox;
    base::clock::Manual clock;

private:
    std::optional<engine::Stage> m_stage;
};

} // namespace test
