pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Fusion
import Vendralo

// Above the name fields: the mode, the board with its best time and the deck.
Column {
    id: choices

    required property MemoryGame game

    spacing: 10

    ModeChoice {
        anchors.horizontalCenter: parent.horizontalCenter
        versus: choices.game.isVersusMode
        onVersusChosen: (versus) => choices.game.isVersusMode = versus
    }

    Item { width: 1; height: 6 }

    Text {
        text: qsTrId("start_boards")
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.secondaryLabel
        Accessible.ignored: true
    }
    Row {
        objectName: "boardTiles"
        spacing: 10
        Repeater {
            model: StartChoices.boards
            BoardTile {
                required property var modelData
                board: modelData
                current: StartChoices.currentBoard === modelData.layout
                onChosen: StartChoices.chooseBoard(modelData.layout)
            }
        }
    }

    Text {
        text: qsTrId("start_decks")
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.secondaryLabel
        Accessible.ignored: true
    }
    ListView {
        id: deckList
        objectName: "deckTiles"
        width: 6 * 112 + 5 * 10
        // The tiles, and below them room for the scroll bar.
        height: 104 + 12
        orientation: ListView.Horizontal
        spacing: 10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The tiles take the keyboard themselves.
        keyNavigationEnabled: false
        activeFocusOnTab: false
        model: StartChoices.decks
        delegate: DeckTile {
            required property var modelData
            required property int index
            objectName: "deckTile" + index
            deck: modelData
            current: StartChoices.currentDeck === modelData.title
            onChosen: StartChoices.chooseDeck(modelData.title)
            onActiveFocusChanged: if (activeFocus) deckList.positionViewAtIndex(index, ListView.Contain)
        }
        ScrollBar.horizontal: ScrollBar { policy: deckList.contentWidth > deckList.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
    }
}
