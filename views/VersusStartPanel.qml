import QtQuick
import Vendralo
import QtQuick.Controls.Fusion

// The two name fields and the start button of a versus game. Return in either
// field starts the game, as in the solo panel; the model decides whether the
// names allow it.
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
            objectName: "playerOneField"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            font.pixelSize: 18
            placeholderText: qsTrId("player_one")
            text: panel.game.playerOneName
            focus: true
            onTextEdited: panel.game.playerOneName = text
            onAccepted: panel.game.startNewGame()
            Accessible.name: placeholderText
        }

        TextField {
            objectName: "playerTwoField"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            font.pixelSize: 18
            placeholderText: qsTrId("player_two")
            text: panel.game.playerTwoName
            onTextEdited: panel.game.playerTwoName = text
            onAccepted: panel.game.startNewGame()
            Accessible.name: placeholderText
        }

        Button {
            objectName: "startVersusButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("start_versus_game")
            enabled: panel.game.canStartVersusGame
            onClicked: panel.game.startNewGame()
            Keys.onReturnPressed: if (enabled) panel.game.startNewGame()
            Keys.onEnterPressed: if (enabled) panel.game.startNewGame()
            Accessible.name: text
            Accessible.onPressAction: if (enabled) panel.game.startNewGame()
        }
    }
}
