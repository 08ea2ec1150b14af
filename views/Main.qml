import QtQuick
import QtQuick.Window

Window {
    id: window
    required property var game
    width: 1100
    height: 700
    visible: true
    title: ""
    color: palette.window

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 118
        y: 0
        height: 60
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 30
        font.bold: true
        color: palette.windowText
        text: window.game.headerText
        Accessible.name: text
    }
}
