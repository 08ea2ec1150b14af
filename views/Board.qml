pragma ComponentBehavior: Bound
import QtQuick
import Vendralo

// The grid of cards, centred in the main area. Arrow keys move the focus ring,
// Space or Return turns the focused card; a click turns the clicked one.
FocusScope {
    id: boardRoot

    required property MemoryGame game
    required property real cardSize

    // From the end card over a finished board.
    signal changeBoardRequested()
    signal endCardDismissed()
    // Read when the board is built and whenever the board changes.
    readonly property bool removeMatch: ViewSupport.removeMatch
    readonly property int columns: Math.max(1, game.cardColumns)
    readonly property int rows: Math.ceil(cardGrid.count / columns)
    readonly property real gridWidth: columns * cardSize + (columns - 1) * ViewMetrics.spacing
    readonly property real gridHeight: rows * cardSize + Math.max(rows - 1, 0) * ViewMetrics.spacing
    // The ring shows once the keyboard is used on the board or Tab brings the
    // focus here, and hides again on a click.
    property bool keyboardFocusShown: false
    // The focus the board takes when it is built, or from a click, is not the keyboard's.
    property bool focusFromKeyboard: false
    // Qt 6.4 describes Qt.callLater to the lint as a property, not a method.
    Component.onCompleted: Qt.callLater(() => focusFromKeyboard = true) // qmllint disable type

    function flipCard(cardId: string) {
        game.flipCardWithId(cardId)
    }

    function clickCard(index: int, cardId: string) {
        focusFromKeyboard = false
        cardGrid.currentIndex = index
        cardGrid.forceActiveFocus(Qt.MouseFocusReason)
        keyboardFocusShown = false
        focusFromKeyboard = true
        flipCard(cardId)
    }

    function flipCurrentCard() {
        const cell = cardGrid.currentItem as BoardCell
        if (cell)
            flipCard(cell.cardId)
    }

    GridView {
        id: cardGrid
        objectName: "cardGrid"
        x: ViewMetrics.boardInsetX + (boardRoot.width - 2 * ViewMetrics.boardInsetX - boardRoot.gridWidth) / 2
        y: ViewMetrics.boardInsetY
           + BoardGeometry.gridTop(boardRoot.height - 2 * ViewMetrics.boardInsetY, boardRoot.gridHeight)
        // Each cell carries the gap to its right and below; the last ones fall outside the grid.
        width: boardRoot.columns * cellWidth
        height: boardRoot.rows * cellHeight
        cellWidth: boardRoot.cardSize + ViewMetrics.spacing
        cellHeight: boardRoot.cardSize + ViewMetrics.spacing
        interactive: false
        // Arrows move within the grid and stop at its edges (see onPressed).
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: false
        focus: true
        activeFocusOnTab: true
        model: boardRoot.game.cards
        // The board is often built before the round's cards arrive; start on the first card.
        onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
        onActiveFocusChanged: if (activeFocus && boardRoot.focusFromKeyboard) boardRoot.keyboardFocusShown = true

        delegate: BoardCell {
            id: cell
            cardSize: boardRoot.cardSize
            cardCount: cardGrid.count
            removeMatch: boardRoot.removeMatch
            gridHasFocus: cardGrid.activeFocus
            keyboardFocusShown: boardRoot.keyboardFocusShown
            replacingBoard: boardRoot.game.cards.replacingBoard
            checkingPair: boardRoot.game.isCheckingPair
            reduceMotion: ViewSupport.reduceMotion
            onTapped: boardRoot.clickCard(cell.index, cell.cardId)
            onAccessiblePressed: boardRoot.flipCard(cell.cardId)
        }

        Keys.onPressed: (event) => {
            boardRoot.keyboardFocusShown = true
            switch (event.key) {
            case Qt.Key_Space:
            case Qt.Key_Return:
            case Qt.Key_Enter:
                boardRoot.flipCurrentCard()
                event.accepted = true
                break
            case Qt.Key_Left:
            case Qt.Key_Right:
            case Qt.Key_Up:
            case Qt.Key_Down:
                currentIndex = BoardGeometry.neighbourCard(currentIndex, count, boardRoot.columns, event.key)
                event.accepted = true
                break
            }
        }

        Accessible.role: Accessible.Table
        Accessible.name: qsTrId("board_accessible_name")
    }

    // The first turn of a process would pay for the renderer's first use of
    // a turning card's drawing states (with OpenGL in software: compiling
    // them). Two cards, one half turned and one open, are drawn outside the
    // window for a moment when the board is built, so that the turn finds
    // them made.
    Item {
        id: turnRehearsal
        objectName: "turnRehearsal"
        x: -10000 - 2 * boardRoot.cardSize
        y: -10000 - boardRoot.cardSize
        width: 2 * boardRoot.cardSize
        height: boardRoot.cardSize
        enabled: false
        Accessible.ignored: true
        Repeater {
            model: [{angle: 120, front: 0.5}, {angle: 180, front: 1}]
            MemoryCardView {
                required property var modelData
                required property int index
                x: index * boardRoot.cardSize
                width: boardRoot.cardSize
                height: boardRoot.cardSize
                snap: true
                imageSource: cardGrid.count > 0 ? (cardGrid.itemAtIndex(0) as BoardCell)?.imageSource ?? "" : ""
                angle: modelData.angle
                frontOpacity: modelData.front
                backOpacity: 1 - modelData.front
                outlineWidth: 2
                playAmount: 0.5
                missFlash: 0.5
                missed: true
            }
        }
        Timer {
            running: true
            interval: 1500
            onTriggered: turnRehearsal.visible = false
        }
    }

    RoundSummaryCard {
        anchors.fill: parent
        game: boardRoot.game
        // The next board takes the keyboard back.
        onFinished: cardGrid.forceActiveFocus(Qt.OtherFocusReason)
    }

    EndCard {
        anchors.fill: parent
        game: boardRoot.game
        onChangeBoardRequested: boardRoot.changeBoardRequested()
        onDismissed: boardRoot.endCardDismissed()
        // "Play again": the new board takes the keyboard.
        onFinished: cardGrid.forceActiveFocus(Qt.OtherFocusReason)
    }
}
