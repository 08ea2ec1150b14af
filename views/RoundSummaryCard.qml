import QtQuick
import Vendralo

// Between two rounds, over the cleared board: "Round 1 of 3 done" and what the
// round took. It comes once the last pair has been seen and goes with the
// model's break; a click or a key goes on at once.
FocusScope {
    id: summary
    objectName: "roundSummaryCard"

    required property MemoryGame game
    readonly property bool shown: game.roundBreak
    // 0 to 1: how far the card has come in.
    property real appear: 0

    // The dim as the break ended, kept until the next board is in: the
    // finished board is not drawn once more without it while the next one is
    // dealt (with the software renderer a repaint of the whole board beside
    // the deal's decoding held the animations up), and it goes in the same
    // frame as the new board comes.
    property real heldDim: 0

    signal finished()

    visible: appear > 0 || heldDim > 0
    onShownChanged: {
        if (shown) {
            heldDim = 0
            appearAnimation.restart()
        } else {
            appearAnimation.stop()
            heldDim = game.isGameActive ? appear : 0
            appear = 0
            finished()
        }
    }

    Connections {
        target: summary.game.cards
        enabled: summary.heldDim > 0
        function onReplacingBoardChanged() { summary.heldDim = 0 }
        function onModelReset() { summary.heldDim = 0 }
    }
    // A game ended meanwhile deals nothing more.
    Connections {
        target: summary.game
        enabled: summary.heldDim > 0
        function onIsGameActiveChanged() { summary.heldDim = 0 }
    }

    SequentialAnimation {
        id: appearAnimation
        PauseAnimation { duration: ViewMetrics.flipDuration }
        ScriptAction {
            script: {
                summary.forceActiveFocus(Qt.OtherFocusReason)
                ScreenReader.announce(panel)
            }
        }
        NumberAnimation { target: summary; property: "appear"; to: 1; duration: 200; easing.type: Easing.OutQuad }
    }

    function goOn() {
        if (shown)
            game.continueToNextRound()
    }

    Keys.onPressed: (event) => {
        event.accepted = true
        summary.goOn()
    }

    Rectangle {
        objectName: "roundSummaryDim"
        anchors.fill: parent
        color: Theme.boardDim
        opacity: Math.max(summary.appear, summary.heldDim)
    }

    MouseArea {
        anchors.fill: parent
        enabled: summary.appear > 0.5
        onClicked: summary.goOn()
    }

    Rectangle {
        id: panel
        objectName: "roundSummary"
        anchors.centerIn: parent
        width: Math.min(summary.width - 40, Math.max(360, content.implicitWidth + 64))
        height: content.implicitHeight + 48
        radius: 18
        color: Theme.cardPanel
        border.width: 1
        border.color: Theme.cardPanelBorder
        opacity: summary.appear
        visible: summary.appear > 0
        scale: ViewSupport.reduceMotion ? 1 : 0.9 + 0.1 * summary.appear

        Column {
            id: content
            anchors.centerIn: parent
            width: panel.width - 48
            spacing: 10

            Text {
                objectName: "roundSummaryTitle"
                width: parent.width
                text: summary.game.roundSummaryTitle
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 30
                font.bold: true
                color: Theme.label
            }
            Text {
                objectName: "roundSummaryText"
                width: parent.width
                text: summary.game.roundSummaryText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 20
                color: Theme.label
            }
            Text {
                width: parent.width
                text: qsTrId("round_summary_hint")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: Theme.secondaryLabel
            }
        }

        Accessible.role: Accessible.Notification
        Accessible.name: summary.game.roundSummaryTitle + ". " + summary.game.roundSummaryText
    }
}
