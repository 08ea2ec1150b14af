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
    // The card is one of the two open cards of a miss, waiting to turn back.
    property bool missed: false
    // In versus mode, the player (0 or 1) who found this card's pair; -1 otherwise.
    property int foundBy: -1
    // Effects as plain fades (ViewSupport.reduceMotion).
    property bool reduceMotion: false

    // Open and not yet matched: the loudest thing on the board.
    readonly property bool inPlay: faceUp && !matched

    // From the moment the pair is found until it has been seen: the card stays
    // open (the second card of a move is turned first, also with removal, so the
    // player sees the picture that matched), then pulses; only afterwards does it
    // recede, or turn back and fade when found pairs are removed. The pair's own
    // clock runs from 0 to 1 over the turn and the pulse; a card built already
    // matched starts at 1 and shows its state at once.
    property real pairClock: matched ? 1 : 0
    readonly property real pulseStart: ViewMetrics.flipDuration / (ViewMetrics.flipDuration + ViewMetrics.pairPulseDuration)
    readonly property bool celebrating: matched && pairClock < 1
    readonly property real pulseScale: celebrating && !reduceMotion && pairClock > pulseStart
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
    property color outlineColor: target.matchedOutline ? Theme.withAlpha(Theme.matchedOutline, 0.95)
                                                       : Theme.withAlpha(Theme.grey, 0.40)
    // A found pair's picture is veiled so that the cards still to play stand out.
    property real veilOpacity: matched && !celebrating ? 1 : 0
    property real liftScale: lifted ? ViewMetrics.hoverScale : 1
    // The lift of a card in play and its emphasis ring, 0 to 1.
    // It lifts once it has turned open, so that the turn itself keeps its shape.
    property real playAmount: inPlay && angle >= 179.5 ? 1 : 0
    // The miss mark: 1 at the miss, fading over missMarkDuration; the shake
    // runs beside it unless motion is reduced.
    property real missFlash: 0
    property real shakeOffset: 0
    // A found pair's glow and sparks, 0 to 1 over celebrationDuration.
    property real burst: 0

    onMissedChanged: {
        if (missed && !snap) {
            missAnimation.restart()
        } else if (!missed) {
            missAnimation.stop()
            missFlash = 0
            shakeOffset = 0
        }
    }
    onMatchedChanged: {
        if (matched && !snap)
            burstAnimation.restart()
        else {
            burstAnimation.stop()
            burst = 0
        }
    }

    ParallelAnimation {
        id: missAnimation
        NumberAnimation {
            target: card
            property: "missFlash"
            from: 1
            to: 0
            duration: ViewMetrics.missMarkDuration
            easing.type: Easing.OutQuad
        }
        SequentialAnimation {
            // Reduced motion keeps the red outline and leaves the card still.
            NumberAnimation { target: card; property: "shakeOffset"; to: card.reduceMotion ? 0 : -6; duration: 50 }
            NumberAnimation { target: card; property: "shakeOffset"; to: card.reduceMotion ? 0 : 6; duration: 75 }
            NumberAnimation { target: card; property: "shakeOffset"; to: card.reduceMotion ? 0 : -4; duration: 75 }
            NumberAnimation { target: card; property: "shakeOffset"; to: card.reduceMotion ? 0 : 3; duration: 50 }
            NumberAnimation { target: card; property: "shakeOffset"; to: 0; duration: 50 }
        }
    }
    SequentialAnimation {
        id: burstAnimation
        // Once the second card of the pair is open.
        PauseAnimation { duration: ViewMetrics.flipDuration }
        NumberAnimation {
            target: card
            property: "burst"
            from: 0
            to: 1
            duration: ViewMetrics.celebrationDuration
        }
    }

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
    Behavior on playAmount {
        enabled: !card.snap
        NumberAnimation { duration: ViewMetrics.hoverDuration; easing.type: Easing.OutQuad }
    }
    Behavior on liftScale {
        enabled: !card.snap
        NumberAnimation { duration: ViewMetrics.hoverDuration; easing.type: Easing.OutQuad }
    }

    Item {
        id: lift
        objectName: "cardLift"
        anchors.fill: parent
        z: card.playAmount > 0 || card.burst > 0 ? 1 : 0
        scale: 1 + (ViewMetrics.inPlayScale - 1) * (card.reduceMotion ? 0 : card.playAmount)
        transform: Translate { x: card.shakeOffset }

        // The pair's glow: a yellow ring that grows out of the card and fades.
        Rectangle {
            objectName: "pairGlow"
            width: face.width
            height: face.height
            anchors.centerIn: parent
            radius: ViewMetrics.cardCornerRadius
            color: "transparent"
            border.width: 6
            border.color: Theme.celebration
            scale: 1 + (card.reduceMotion ? 0.04 : 0.22) * card.burst
            opacity: card.burst > 0 && card.burst < 1 ? 1 - card.burst : 0
            visible: opacity > 0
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

            // Under a card in play, turning with it: a plain rectangle, so the
            // software renderer draws it too.
            Rectangle {
                objectName: "inPlayShadow"
                width: parent.width
                height: parent.height
                x: 2
                y: 3
                radius: ViewMetrics.cardCornerRadius
                color: Theme.inPlayShadow
                opacity: card.playAmount
                visible: opacity > 0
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

            // Outside the front's own outline: blue around a card in play, red at a miss.
            Rectangle {
                objectName: "emphasisRing"
                anchors.fill: parent
                anchors.margins: -ViewMetrics.inPlayOutlineWidth
                radius: ViewMetrics.cardCornerRadius + ViewMetrics.inPlayOutlineWidth
                color: "transparent"
                // A miss swells the ring in red, then it stays red until the cards turn back.
                border.width: ViewMetrics.inPlayOutlineWidth + 4 * card.missFlash
                border.color: card.missed ? Theme.missOutline : Theme.inPlayOutline
                opacity: card.missed ? 1 : card.playAmount
                visible: opacity > 0 && card.cardOpacity > 0
            }
        }

        // Its sparks exist only while they fly.
        Sparkles {
            objectName: "sparkles"
            anchors.centerIn: parent
            width: face.width
            height: face.height
            progress: card.reduceMotion ? 0 : card.burst
            count: 12
            sparkSide: Math.max(7, face.width / 9)
        }

        // Whose pair it is, in versus mode: the finder's shape in the corner.
        PlayerMarker {
            objectName: "finderMarker"
            visible: card.matched && card.foundBy >= 0 && card.cardOpacity > 0.5
            player: Math.max(0, card.foundBy)
            side: Math.max(12, face.width / 6)
            x: (card.width - face.width) / 2 + face.width - width - 4
            y: (card.height - face.height) / 2 + 4
        }
    }
}
