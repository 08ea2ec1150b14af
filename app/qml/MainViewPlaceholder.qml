import QtQuick

// Stands in for the game's main view until the views are part of the build.
Item {
    id: view
    required property var game

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 118
        height: 60
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 30
        font.bold: true
        color: palette.windowText
        text: view.game.headerText
        Accessible.name: text
    }
}
