import QtQuick
import Vendralo

// The grid of cards, centred in the main area. Arrow keys move the focus ring,
// Space or Return turns the focused card; a click turns the clicked one.
FocusScope {
    id: boardRoot

    required property var game
    required property real cardSize
    property real spacing: 20
    // Read when the board is built and whenever the board changes.
    readonly property bool removeMatch: ViewSupport.removeMatch
    readonly property int columns: Math.max(1, game.cardColumns)
    readonly property int rows: Math.ceil(cardGrid.count / columns)
    readonly property real gridWidth: columns * cardSize + (columns - 1) * spacing
    readonly property real gridHeight: rows * cardSize + Math.max(rows - 1, 0) * spacing
    // The ring shows once the keyboard is used on the board or Tab brings the
    // focus here, and hides again on a click.
    property bool keyboardFocusShown: false
    // The focus the board takes when it is built, or from a click, is not the keyboard's.
    property bool focusFromKeyboard: false
    Component.onCompleted: Qt.callLater(() => focusFromKeyboard = true)

    function flipCard(cardId) {
        game.flipCardWithId(cardId)
    }

    function clickCard(index, cardId) {
        focusFromKeyboard = false
        cardGrid.currentIndex = index
        cardGrid.forceActiveFocus(Qt.MouseFocusReason)
        keyboardFocusShown = false
        focusFromKeyboard = true
        flipCard(cardId)
    }

    function flipCurrentCard() {
        if (cardGrid.currentItem)
            flipCard(cardGrid.currentItem.cardId)
    }

    GridView {
        id: cardGrid
        objectName: "cardGrid"
        x: 24 + (boardRoot.width - 48 - boardRoot.gridWidth) / 2
        y: 12 + ViewSupport.boardGridTop(boardRoot.height - 24, boardRoot.gridHeight)
        // Each cell carries the gap to its right and below; the last ones fall outside the grid.
        width: boardRoot.columns * cellWidth
        height: boardRoot.rows * cellHeight
        cellWidth: boardRoot.cardSize + boardRoot.spacing
        cellHeight: boardRoot.cardSize + boardRoot.spacing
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
            board: boardRoot
            grid: cardGrid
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
                currentIndex = ViewSupport.neighbourCard(currentIndex, count, boardRoot.columns, event.key)
                event.accepted = true
                break
            }
        }

        Accessible.role: Accessible.Table
        Accessible.name: qsTrId("board_accessible_name")
    }
}
