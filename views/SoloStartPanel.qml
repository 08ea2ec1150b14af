import QtQuick
import Vendralo
import QtQuick.Controls.Fusion

// Name field and start button of a solo game, centred in the main area.
FocusScope {
    id: panel

    required property MemoryGame game

    Column {
        anchors.centerIn: parent
        spacing: 16

        StartChoicesPanel {
            anchors.horizontalCenter: parent.horizontalCenter
            game: panel.game
        }

        Item { width: 1; height: 4 }

        TextField {
            id: nameField
            objectName: "playerNameField"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            font.pixelSize: 18
            placeholderText: qsTrId("enter_name")
            text: panel.game.playerName
            focus: true
            onTextEdited: panel.game.playerName = text
            // The model decides whether the name allows a start.
            onAccepted: panel.game.startNewGame()
            Accessible.name: placeholderText
        }

        Button {
            id: startButton
            objectName: "startGameButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("start_game")
            font.pixelSize: 14
            font.weight: Font.DemiBold
            enabled: panel.game.canStartGame
            onClicked: panel.game.startNewGame()
            Keys.onReturnPressed: if (enabled) panel.game.startNewGame()
            Keys.onEnterPressed: if (enabled) panel.game.startNewGame()
            Accessible.name: text
            Accessible.onPressAction: if (enabled) panel.game.startNewGame()
        }
    }
}
