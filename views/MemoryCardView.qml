import QtQuick
import Vendralo

// One card: the back with the logo below, the front with the picture above,
// both turned together about the vertical centre line with perspective. Every
// change of the card's flags moves the drawing values over the same 0.45 s
// ease-in-out curve.
Item {
    id: card

    property bool faceUp: false
    property bool matched: false
    property bool removeMatch: false
    // The card's "image://cards/<id>" source.
    property string imageSource

    readonly property cardFaceValues target: CardDrawing.faceValues(faceUp, matched, removeMatch)

    // The drawing values: A, B, F, O and the front outline.
    property real angle: target.angle
    property real backOpacity: target.back
    property real frontOpacity: target.front
    property real cardOpacity: target.opacity
    property real outlineWidth: target.outlineWidth
    property color outlineColor: target.matchedOutline ? Theme.withAlpha(Theme.yellow, 0.95)
                                                       : Theme.withAlpha(Theme.grey, 0.40)

    Behavior on angle { CardAnimation {} }
    Behavior on backOpacity { CardAnimation {} }
    Behavior on frontOpacity { CardAnimation {} }
    Behavior on cardOpacity { CardAnimation {} }
    Behavior on outlineWidth { CardAnimation {} }
    Behavior on outlineColor {
        ColorAnimation {
            duration: ViewMetrics.flipDuration
            easing.type: Easing.Bezier
            easing.bezierCurve: ViewMetrics.flipCurve
        }
    }

    Item {
        id: face
        objectName: "cardFace"
        width: Math.min(card.width, card.height)
        height: width
        anchors.centerIn: parent
        opacity: card.cardOpacity
        transform: Matrix4x4 {
            matrix: CardDrawing.rotation(card.angle, face.width, face.height)
        }

        CardBack {
            objectName: "cardBack"
            anchors.fill: parent
            opacity: card.backOpacity
        }

        CardFront {
            objectName: "cardFront"
            anchors.fill: parent
            imageSource: card.imageSource
            outlineWidth: card.outlineWidth
            outlineColor: card.outlineColor
            opacity: card.frontOpacity
            // Turned once on its own, so that it reads the right way round at 180°.
            transform: Matrix4x4 {
                matrix: CardDrawing.rotation(180, face.width, face.height)
            }
        }
    }
}
