import QtQuick
import Vendralo

// One cell of the board: the card view, the tap that turns it, its focus ring
// and its name for screen readers.
Item {
    id: cell

    required property Item board
    required property Item grid
    required property int index
    required property string cardId
    required property bool isFaceUp
    required property bool isMatched
    required property string imageSource
    required property string pictureName

    readonly property bool isCurrent: GridView.isCurrentItem

    width: board.cardSize
    height: board.cardSize

    function flip() {
        board.flipCard(cardId)
    }

    MemoryCardView {
        id: cardView
        objectName: "cardView"
        anchors.fill: parent
        faceUp: cell.isFaceUp
        matched: cell.isMatched
        removeMatch: cell.board.removeMatch
        imageSource: cell.imageSource
    }

    // Also on an invisible removed card: the model ignores taps on matched cards.
    TapHandler {
        onTapped: cell.board.clickCard(cell.index, cell.cardId)
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -6
        radius: cardView.cornerRadius + 6
        color: "transparent"
        border.width: 3
        border.color: Theme.focusRing
        visible: cell.isCurrent && cell.grid.activeFocus && cell.board.keyboardFocusShown
    }

    Accessible.role: Accessible.Button
    Accessible.name: ScreenReader.cardName(index + 1, grid.count, isFaceUp, isMatched, board.removeMatch, pictureName)
    Accessible.focusable: true
    Accessible.focused: isCurrent && grid.activeFocus
    Accessible.onPressAction: flip()
}
