pragma ComponentBehavior: Bound
import QtQuick

// One board as a tile: its shape drawn as a small grid, its name, and the
// best time for the stored rounds.
ChoiceTile {
    id: tile

    required property var board
    readonly property int columns: Number(board.shape.split(" × ")[0]) || 4
    readonly property int rows: Number(board.shape.split(" × ")[1]) || 3

    objectName: "boardTile" + board.layout
    width: 112
    height: 104
    text: board.shape
    Accessible.name: board.accessibleName

    contentItem: Column {
        spacing: 4
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: tile.columns
            spacing: 2
            Repeater {
                model: tile.columns * tile.rows
                Rectangle {
                    width: 6
                    height: 6
                    radius: 1
                    color: tile.current ? Theme.focusRing : Theme.secondaryLabel
                }
            }
        }
        Text {
            width: parent.width
            text: tile.board.shape
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: Theme.label
        }
        Text {
            objectName: "boardTileBest"
            width: parent.width
            text: tile.board.bestText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Theme.secondaryLabel
        }
    }
}
