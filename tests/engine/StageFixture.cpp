/*
 * Puts a stage with a stepped clock on two scene files in a temporary folder. A test writes QML
 * bodies into the files, loads scene 0, then steps frames, renders and clicks.
 */
#include "engine/StageFixture.h"

#include "ui/Theme.h"

#include <QTest>

namespace test {

// The class declares `folder` before `stage`, so the directory exists when these paths are built
// from it.
StageFixture::StageFixture()
    : stage({{0, QUrl::fromLocalFile(folder.filePath("0.qml"))}, {1, QUrl::fromLocalFile(folder.filePath("1.qml"))}}) {
    qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
    qmlRegisterType<Needy>("Probes", 1, 0, "Needy");
    // The notes are static and outlive each fixture, so those of an earlier test must go before
    // this one's objects start.
    Probe::notes.clear();
    ui::Theme::install();
    stage.window().show();
    stage.window().requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&stage.window()));
}

void StageFixture::write(int buildIndex, const QByteArray& scene) {
    QFile file(folder.filePath(QString::number(buildIndex) + ".qml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import Corvenna.Ui; import Probes\nSceneObject { name: 'scene'\n" + scene + "\n}");
}

void StageFixture::load(const QByteArray& scene) {
    write(0, scene);
    write(1, "Probe {}");
    stage.loadScene(0);
    render();
}

void StageFixture::frames(int count) {
    while (count-- > 0) {
        clock.advance(engine::Stage::frameTime);
        stage.frame();
    }
}

void StageFixture::render() {
    QCoreApplication::processEvents();
    stage.window().grabWindow();
}

void StageFixture::clickOn(const QQuickItem& item) {
    QTest::mouseClick(&stage.window(), Qt::LeftButton, {}, item.mapToScene(item.boundingRect().center()).toPoint());
}

} // namespace test

#include "moc_StageFixture.cpp"
