import QtQuick
import Vendralo

// The back of a card: the blue-green gradient from the top left to the bottom
// right, a light outline, the logo in the middle and a soft shadow, drawn as
// one picture by the "cardback" image provider and shared by every card.
Item {
    id: back

    readonly property real side: Math.min(width, height)
    // Room around the card for the shadow and the outer half of the outline.
    readonly property int pictureSide: Math.ceil(side + 2 * ViewMetrics.cardBackMargin)

    Image {
        objectName: "cardBackPicture"
        x: (back.width - width) / 2
        y: (back.height - height) / 2
        width: back.pictureSide
        height: back.pictureSide
        sourceSize.width: back.pictureSide
        sourceSize.height: back.pictureSide
        source: CardDrawing.backSource(back.side, (back.pictureSide - back.side) / 2)
        smooth: true
    }
}
