import QtQuick
import Vendralo

// The front of a card: a light frame, the picture cropped to fill it with
// rounded corners (drawn by the "cards" image provider) and the outline.
Item {
    id: front

    readonly property real cornerRadius: ViewMetrics.cardCornerRadius
    readonly property real imageInset: ViewMetrics.cardImageInset
    required property string imageSource
    required property real outlineWidth
    required property color outlineColor

    Rectangle {
        anchors.fill: parent
        radius: front.cornerRadius
        color: Theme.withAlpha(Theme.grey, 0.12)
    }

    Image {
        objectName: "cardPicture"
        x: front.imageInset
        y: front.imageInset
        width: Math.max(front.width - 2 * front.imageInset, 0)
        height: Math.max(front.height - 2 * front.imageInset, 0)
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
        source: CardDrawing.pictureSource(front.imageSource, width,
                                          Math.max(front.cornerRadius - front.imageInset, 0))
        cache: false
        smooth: true
    }

    // Centred on the outline, as wide as outlineWidth.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -front.outlineWidth / 2
        radius: front.cornerRadius + front.outlineWidth / 2
        color: "transparent"
        border.width: front.outlineWidth
        border.color: front.outlineColor
    }
}
