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
    // The pointer is over a card still to play.
    property bool lifted: false
    // The card's "image://cards/<id>" source.
    property string imageSource
    // While true, changes show at once: a new board written over this card
    // snaps in rather than animating from the old card's state.
    property bool snap: false

    // From the moment the pair is found until it has been seen: the card stays
    // open (the second card of a move is turned first, also with removal, so the
    // player sees the picture that matched), then pulses; only afterwards does it
    // recede, or turn back and fade when found pairs are removed. The pair's own
    // clock runs from 0 to 1 over the turn and the pulse; a card built already
    // matched starts at 1 and shows its state at once.
    property real pairClock: matched ? 1 : 0
    readonly property real pulseStart: ViewMetrics.flipDuration / (ViewMetrics.flipDuration + ViewMetrics.pairPulseDuration)
    readonly property bool celebrating: matched && pairClock < 1
    readonly property real pulseScale: celebrating && pairClock > pulseStart
                                       ? 1 + (ViewMetrics.pairPulseScale - 1)
                                             * Math.sin(Math.PI * (pairClock - pulseStart) / (1 - pulseStart))
                                       : 1
    readonly property cardFaceValues target: CardDrawing.faceValues(faceUp || celebrating, matched,
                                                                    removeMatch && !celebrating)

    // The drawing values: A, B, F, O and the front outline.
    property real angle: target.angle
    property real backOpacity: target.back
    property real frontOpacity: target.front
    property real cardOpacity: target.opacity
    property real outlineWidth: target.outlineWidth
    property color outlineColor: target.matchedOutline ? Theme.withAlpha(Theme.yellow, 0.95)
                                                       : Theme.withAlpha(Theme.grey, 0.40)
    // A found pair's picture is veiled so that the cards still to play stand out.
    property real veilOpacity: matched && !celebrating ? 1 : 0
    property real liftScale: lifted ? ViewMetrics.hoverScale : 1

    Behavior on angle {
        enabled: !card.snap
        CardAnimation {}
    }
    Behavior on backOpacity {
        enabled: !card.snap
        CardAnimation {}
    }
    Behavior on frontOpacity {
        enabled: !card.snap
        CardAnimation {}
    }
    Behavior on cardOpacity {
        enabled: !card.snap
        CardAnimation {}
    }
    Behavior on outlineWidth {
        enabled: !card.snap
        CardAnimation {}
    }
    Behavior on outlineColor {
        enabled: !card.snap
        ColorAnimation {
            duration: ViewMetrics.flipDuration
            easing.type: Easing.Bezier
            easing.bezierCurve: ViewMetrics.flipCurve
        }
    }
    Behavior on veilOpacity {
        enabled: !card.snap
        CardAnimation {}
    }
    Behavior on pairClock {
        enabled: !card.snap
        NumberAnimation { duration: ViewMetrics.flipDuration + ViewMetrics.pairPulseDuration }
    }
    Behavior on liftScale {
        enabled: !card.snap
        NumberAnimation { duration: ViewMetrics.hoverDuration; easing.type: Easing.OutQuad }
    }

    Item {
        id: face
        objectName: "cardFace"
        width: Math.min(card.width, card.height)
        height: width
        anchors.centerIn: parent
        opacity: card.cardOpacity
        scale: card.pulseScale * card.liftScale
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
            veilOpacity: card.veilOpacity
            opacity: card.frontOpacity
            // Turned once on its own, so that it reads the right way round at 180°.
            transform: Matrix4x4 {
                matrix: CardDrawing.rotation(180, face.width, face.height)
            }
        }
    }
}
