import QtQuick
import Vendralo

// The front of a card: a light frame, the picture cropped to fill it with
// rounded corners (drawn off the GUI thread by the "cards" image provider) and
// the outline.
Item {
    id: front

    required property string imageSource
    required property real outlineWidth
    required property color outlineColor
    // 0 to 1: how far the picture is veiled, for a found pair.
    required property real veilOpacity

    Rectangle {
        anchors.fill: parent
        radius: ViewMetrics.cardCornerRadius
        color: Theme.withAlpha(Theme.grey, 0.12)
    }

    Image {
        objectName: "cardPicture"
        x: ViewMetrics.cardImageInset
        y: ViewMetrics.cardImageInset
        width: Math.max(front.width - 2 * ViewMetrics.cardImageInset, 0)
        height: Math.max(front.height - 2 * ViewMetrics.cardImageInset, 0)
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
        source: CardDrawing.pictureSource(front.imageSource, width,
                                          Math.max(ViewMetrics.cardCornerRadius - ViewMetrics.cardImageInset, 0))
        cache: false
        smooth: true
    }

    Rectangle {
        objectName: "cardVeil"
        x: ViewMetrics.cardImageInset
        y: ViewMetrics.cardImageInset
        width: Math.max(front.width - 2 * ViewMetrics.cardImageInset, 0)
        height: Math.max(front.height - 2 * ViewMetrics.cardImageInset, 0)
        radius: Math.max(ViewMetrics.cardCornerRadius - ViewMetrics.cardImageInset, 0)
        color: Theme.recededVeil
        opacity: front.veilOpacity
        visible: opacity > 0
    }

    // Centred on the outline, as wide as outlineWidth.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -front.outlineWidth / 2
        radius: ViewMetrics.cardCornerRadius + front.outlineWidth / 2
        color: "transparent"
        border.width: front.outlineWidth
        border.color: front.outlineColor
    }
}
