import QtQuick
import Vendralo

// The root view of the main window: header band, sidebar and either a start
// panel or the board. Holds no game state; everything is read from game.
FocusScope {
    id: root

    required property var game

    readonly property real spacing: 20
    readonly property real headerHeight: 60
    readonly property real footerHeight: 60
    readonly property real leftPanelWidth: 220
    // The smallest window the layout is made for.
    readonly property size minimumSize: Qt.size(1100, 650)
    // Follows the window at once, also while a board is shown.
    readonly property real cardSize: ViewSupport.calculateCardSize(width, height, game.cardColumns, game.cardRows)
    // "board", "versus" or "solo": what the main area shows.
    readonly property string mainPanel: game.isGameActive ? "board" : (game.isVersusMode ? "versus" : "solo")

    implicitWidth: 1100
    implicitHeight: 700
    focus: true

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        anchors.fill: parent

        Header {
            width: parent.width
            height: root.headerHeight
            leftPanelWidth: root.leftPanelWidth
            text: root.game.headerText
        }

        Row {
            width: parent.width
            height: parent.height - root.headerHeight

            Sidebar {
                width: root.leftPanelWidth + 16
                height: parent.height
                game: root.game
            }

            Loader {
                id: mainArea
                objectName: "mainArea"
                width: parent.width - root.leftPanelWidth - 16
                height: parent.height
                focus: true
                sourceComponent: root.mainPanel === "board" ? boardPanel
                               : root.mainPanel === "versus" ? versusPanel : soloPanel
            }
        }
    }

    Rectangle {
        objectName: "divider"
        x: root.leftPanelWidth + 16
        width: 1
        height: parent.height
        color: Theme.withAlpha(Theme.grey, 0.35)
    }

    Component {
        id: boardPanel
        Board {
            focus: true
            game: root.game
            cardSize: root.cardSize
            spacing: root.spacing
        }
    }

    Component {
        id: soloPanel
        SoloStartPanel {
            focus: true
            game: root.game
        }
    }

    Component {
        id: versusPanel
        VersusStartPanel {
            focus: true
            game: root.game
        }
    }
}
