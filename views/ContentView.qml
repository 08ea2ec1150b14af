import QtQuick
import Vendralo

// The root view of the main window: header band, sidebar and either a start
// panel or the board. Holds no game state; everything is read from game.
FocusScope {
    id: root

    required property MemoryGame game

    // The smallest window the layout is made for.
    readonly property size minimumSize: ViewMetrics.minimumContentSize
    // Follows the window at once, also while a board is shown.
    readonly property real cardSize: BoardGeometry.cardSize(width, height, game.cardColumns, game.cardRows)
    // A finished game's board stays under its end card until the card is
    // closed (or the board is to change); then the start panel returns.
    property bool endCardDismissed: false
    readonly property bool holdingFinishedBoard: game.gameCompleted && !endCardDismissed
    // "board", "versus" or "solo": what the main area shows.
    readonly property string mainPanel: game.isGameActive || holdingFinishedBoard
                                        ? "board" : (game.isVersusMode ? "versus" : "solo")

    // "Change board…" on the end card: the window opens the preferences.
    signal preferencesRequested()

    Connections {
        target: root.game
        function onGameCompletedChanged() {
            root.endCardDismissed = false
        }
    }

    implicitWidth: ViewMetrics.defaultContentSize.width
    implicitHeight: ViewMetrics.defaultContentSize.height
    focus: true

    // The controls of the panels draw with the one palette. A window that
    // sets it for all its items passes false; the view then inherits it
    // instead of setting every colour a second time at start-up.
    property bool appliesPalette: true
    readonly property string themeSignature: Theme.signature
    onThemeSignatureChanged: if (appliesPalette) Theme.apply(root)
    Component.onCompleted: if (appliesPalette) Theme.apply(root)

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // However a game ends (the last pair, End game in the sidebar), the start
    // panel's name field takes the keyboard when the panel returns, even from a
    // control that is gone.
    onMainPanelChanged: {
        if (mainPanel !== "board")
            mainArea.forceActiveFocus(Qt.OtherFocusReason)
    }

    Column {
        anchors.fill: parent

        Header {
            width: parent.width
            height: ViewMetrics.headerHeight
            text: root.game.headerText
            versus: root.game.isVersusMode
            turnPlayer: root.game.isVersusMode && root.game.isGameActive ? root.game.currentPlayerIndex : -1
        }

        Row {
            width: parent.width
            height: parent.height - ViewMetrics.headerHeight

            Sidebar {
                width: ViewMetrics.sidebarWidth
                height: parent.height
                game: root.game
            }

            Loader {
                id: mainArea
                objectName: "mainArea"
                width: parent.width - ViewMetrics.sidebarWidth
                height: parent.height
                focus: true
                sourceComponent: root.mainPanel === "board" ? boardPanel
                               : root.mainPanel === "versus" ? versusPanel : soloPanel
            }
        }
    }

    Rectangle {
        objectName: "divider"
        x: ViewMetrics.sidebarWidth
        width: 1
        height: root.height
        color: Theme.withAlpha(Theme.grey, 0.35)
    }

    // The panels reach root from inside their components, which the lint takes
    // for unqualified access. Bound components would tell it otherwise, but the
    // Loader of Qt 6.4 cannot make them.
    Component {
        id: boardPanel
        Board {
            focus: true
            game: root.game // qmllint disable unqualified
            cardSize: root.cardSize // qmllint disable unqualified
            onEndCardDismissed: root.endCardDismissed = true // qmllint disable unqualified
            onChangeBoardRequested: {
                root.endCardDismissed = true // qmllint disable unqualified
                root.preferencesRequested() // qmllint disable unqualified
            }
        }
    }

    Component {
        id: soloPanel
        SoloStartPanel {
            focus: true
            game: root.game // qmllint disable unqualified
        }
    }

    Component {
        id: versusPanel
        VersusStartPanel {
            focus: true
            game: root.game // qmllint disable unqualified
        }
    }
}
