// The floor for start-up: a bare Qt Quick window of the game's first size, a
// coloured background and one line of text, drawn with the renderer the game
// picks. Nothing else: what the game takes beyond this is the game's own.
#include "Renderer.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    chooseRenderer();
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
Window {
    width: 1150
    height: 760
    visible: true
    color: "#1d5c63"
    Text {
        anchors.centerIn: parent
        text: "Floor"
        color: "white"
        font.pixelSize: 32
    }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
