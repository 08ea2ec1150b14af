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
    required property int foundBy

    // From the board.
    required property real cardSize
    required property int cardCount
    required property bool removeMatch
    required property bool gridHasFocus
    required property bool keyboardFocusShown
    // A new board is being written over the old one's cells.
    required property bool replacingBoard
    // A miss waits for its turn-back (the model's isCheckingPair).
    required property bool checkingPair
    required property bool reduceMotion

    // 0 to 1 as the card is dealt: it fades in and grows to its place, a
    // little after the card before it.
    property real dealt: 1
    function deal() {
        dealAnimation.restart()
    }
    Component.onCompleted: deal()
    onCardIdChanged: if (replacingBoard) deal()

    SequentialAnimation {
        id: dealAnimation
        PropertyAction { target: cell; property: "dealt"; value: 0 }
        PauseAnimation { duration: ViewMetrics.dealStagger * cell.index / Math.max(1, cell.cardCount) }
        NumberAnimation {
            target: cell
            property: "dealt"
            to: 1
            duration: ViewMetrics.dealDuration
            easing.type: Easing.OutCubic
        }
    }

    signal tapped()
    signal accessiblePressed()

    readonly property bool isCurrent: GridView.isCurrentItem

    width: cardSize
    height: cardSize
    // A lifted or celebrating card reaches over its neighbours.
    z: cardView.playAmount > 0 || cardView.burst > 0 ? 1 : 0

    MemoryCardView {
        id: cardView
        objectName: "cardView"
        anchors.fill: parent
        faceUp: cell.isFaceUp
        matched: cell.isMatched
        removeMatch: cell.removeMatch
        imageSource: cell.imageSource
        snap: cell.replacingBoard
        missed: cell.checkingPair && cell.isFaceUp && !cell.isMatched
        foundBy: cell.foundBy
        reduceMotion: cell.reduceMotion
        opacity: cell.dealt
        scale: cell.reduceMotion ? 1 : 0.8 + 0.2 * cell.dealt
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
