// The least that a Qt Quick program can be: a window of the game's size with one label in the game's lettering.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 640; height: 960; visible: true
            Text { text: "逐鹿中原"; font.family: "LXGW WenKai"; font.pixelSize: 22 }
        })");
    return engine.rootObjects().isEmpty() ? EXIT_FAILURE : QGuiApplication::exec();
}
