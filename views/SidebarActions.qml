import QtQuick
import Vendralo
import QtQuick.Controls.Fusion
import QtQuick.Layouts

// Reset (and undo the reset) and export the highscores, switch versus mode (not during a game),
// end the running game.
ColumnLayout {
    id: actions

    required property MemoryGame game
    property real textScale: 1

    spacing: 4

    SidebarButton {
        objectName: "resetHighscoresButton"
        Layout.maximumWidth: actions.width
        Layout.topMargin: 10
        textScale: actions.textScale
        text: qsTrId("reset_highscores")
        onActivated: actions.game.resetHighscores()
    }

    // For a few seconds after a reset: puts every result back.
    SidebarButton {
        objectName: "undoHighscoreResetButton"
        Layout.maximumWidth: actions.width
        Layout.topMargin: 4
        visible: actions.game.canUndoHighscoreReset
        textScale: actions.textScale
        text: qsTrId("undo_reset_highscores")
        onActivated: actions.game.undoHighscoreReset()
    }

    SidebarButton {
        objectName: "openHighscoresButton"
        Layout.maximumWidth: actions.width
        Layout.topMargin: 6
        textScale: actions.textScale
        text: qsTrId("open_highscores_html")
        onActivated: actions.game.openHighscoresHTML()
    }

    CheckBox {
        id: versusBox
        objectName: "versusModeCheckBox"
        Layout.maximumWidth: actions.width
        Layout.bottomMargin: 8
        text: qsTrId("versus_mode")
        font.pixelSize: Math.round(13 * actions.textScale)
        font.weight: Font.DemiBold
        enabled: !actions.game.isGameActive
        // Return toggles it as Space does.
        Keys.onReturnPressed: if (enabled) toggle()
        Keys.onEnterPressed: if (enabled) toggle()
        // Bound through checked, not a click handler: the accessible toggle
        // only changes checked.
        onCheckedChanged: {
            if (checked === actions.game.isVersusMode)
                return
            if (enabled)
                actions.game.isVersusMode = checked
            else
                checked = actions.game.isVersusMode
        }
        Accessible.name: text

        Binding {
            target: versusBox
            property: "checked"
            value: actions.game.isVersusMode
        }
    }

    SidebarButton {
        objectName: "endGameButton"
        Layout.maximumWidth: actions.width
        Layout.topMargin: 6
        visible: actions.game.isGameActive
        textScale: actions.textScale
        text: qsTrId("end_game")
        palette.buttonText: Theme.red
        onActivated: actions.game.endGame()
    }
}
