import QtQuick
import Vendralo

// One cell of the board: the card view, its focus ring and its name for screen
// readers. A tap or a screen reader's press is announced to the board, which
// decides what follows.
Item {
    id: cell

    // The card's row of the model.
    required property int index
    required property string cardId
    required property bool isFaceUp
    required property bool isMatched
    required property string imageSource
    required property string pictureName

    // From the board.
    required property real cardSize
    required property int cardCount
    required property bool removeMatch
    required property bool gridHasFocus
    required property bool keyboardFocusShown
    // A new board is being written over the old one's cells.
    required property bool replacingBoard

    signal tapped()
    signal accessiblePressed()

    readonly property bool isCurrent: GridView.isCurrentItem

    width: cardSize
    height: cardSize

    MemoryCardView {
        id: cardView
        objectName: "cardView"
        anchors.fill: parent
        faceUp: cell.isFaceUp
        matched: cell.isMatched
        removeMatch: cell.removeMatch
        imageSource: cell.imageSource
        snap: cell.replacingBoard
        lifted: hover.hovered && !cell.isFaceUp && !cell.isMatched
    }

    HoverHandler {
        id: hover
    }

    // Also on an invisible removed card: the model ignores taps on matched cards.
    TapHandler {
        onTapped: cell.tapped()
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -ViewMetrics.focusRingMargin
        radius: ViewMetrics.cardCornerRadius + ViewMetrics.focusRingMargin
        color: "transparent"
        border.width: ViewMetrics.focusRingWidth
        border.color: Theme.focusRing
        visible: cell.isCurrent && cell.gridHasFocus && cell.keyboardFocusShown
    }

    Accessible.role: Accessible.Button
    Accessible.name: SidebarText.cardAccessibleName(index + 1, cardCount, isFaceUp, isMatched, removeMatch, pictureName)
    Accessible.focusable: true
    Accessible.focused: isCurrent && gridHasFocus
    Accessible.onPressAction: accessiblePressed()
}
