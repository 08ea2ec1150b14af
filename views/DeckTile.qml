pragma ComponentBehavior: Bound
import QtQuick

// One deck as a tile: up to three of its faces and its name.
ChoiceTile {
    id: tile

    required property var deck

    // Five fit beside each other in the row of the six boards.
    width: 136
    height: 104
    text: deck.name
    Accessible.name: deck.name

    component Face: Rectangle {
        id: face
        required property var modelData
        readonly property bool hasPicture: String(modelData).length > 0
        width: 36
        height: 50
        radius: 5
        color: Theme.base
        border.color: Theme.raisedBorder
        clip: true
        Image {
            anchors.fill: parent
            anchors.margins: 1
            visible: face.hasPicture
            source: face.hasPicture ? face.modelData : ""
            sourceSize.width: 72
            sourceSize.height: 100
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        // A library without access yet: the sign of a picture.
        Text {
            visible: !face.hasPicture
            anchors.centerIn: parent
            text: "\u25a7"
            textFormat: Text.PlainText
            font.pixelSize: 24
            color: Theme.secondaryLabel
        }
    }

    // The name as it would wrap, not drawn: a name past two lines (only an
    // album's can be) shows its start and its end, as albums often differ
    // only at the end.
    Text {
        id: whole
        visible: false
        width: tile.availableWidth
        text: tile.deck.name
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }

    contentItem: Column {
        spacing: 6
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Repeater {
                model: tile.deck.samples.length > 0 ? tile.deck.samples : [""]
                Face {}
            }
        }
        Column {
            width: parent.width
            Text {
                width: parent.width
                text: tile.deck.name
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: whole.truncated ? 1 : 2
                // Two lines end as far above the tile's edge as the faces begin
                // below it, whatever the font's own spacing.
                lineHeightMode: Text.FixedHeight
                lineHeight: 16
                font: whole.font
                color: Theme.label
            }
            Text {
                visible: whole.truncated
                width: parent.width
                // A folder's name may hold line breaks; this is one line.
                text: tile.deck.name.replace(/[\r\n\u2028\u2029]+/g, " ")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideLeft
                lineHeightMode: Text.FixedHeight
                lineHeight: 16
                font: whole.font
                color: Theme.label
            }
        }
    }
}
