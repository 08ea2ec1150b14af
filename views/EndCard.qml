pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Fusion
import Vendralo

// Over the finished board: the result, the place it reached, how the time
// compares with the best on this board (solo) or both scores and the winner
// (1 vs 1), and the next step: play again, change the board, or close.
FocusScope {
    id: endCard
    objectName: "endCardOverlay"

    required property MemoryGame game
    readonly property bool shown: game.gameCompleted
    readonly property bool versus: game.isVersusMode
    readonly property bool newBest: !versus && EndCardText.isNewBest(game.previousBestSeconds, game.elapsedSeconds)
    readonly property string comparison: versus ? "" : EndCardText.bestComparison(game.previousBestSeconds,
                                                                                  game.elapsedSeconds)
    readonly property int winner: game.playerScores[0] > game.playerScores[1] ? 0
                                  : game.playerScores[1] > game.playerScores[0] ? 1 : -1
    property real appear: 0
    property real burst: 0

    signal changeBoardRequested()
    signal dismissed()
    // The card has gone (a new game started under it).
    signal finished()

    function spoken(result: string, comparison: string, record: string): string {
        let text = result
        for (const part of [comparison, record]) {
            if (part.length > 0)
                text += (text.length > 0 ? ". " : "") + part
        }
        return text
    }

    function playAgain() {
        game.startNewGame()
    }

    visible: appear > 0
    onShownChanged: {
        if (shown) {
            appearAnimation.restart()
        } else {
            appearAnimation.stop()
            appear = 0
            burst = 0
            finished()
        }
    }
    Component.onCompleted: if (shown) appearAnimation.restart()

    SequentialAnimation {
        id: appearAnimation
        PropertyAction { target: endCard; property: "appear"; value: 0 }
        PropertyAction { target: endCard; property: "burst"; value: 0 }
        PauseAnimation { duration: ViewMetrics.endCardDelay }
        ScriptAction {
            script: {
                playAgainButton.forceActiveFocus(Qt.OtherFocusReason)
                ScreenReader.announce(panel)
            }
        }
        NumberAnimation { target: endCard; property: "appear"; to: 1; duration: 250; easing.type: Easing.OutQuad }
        NumberAnimation { target: endCard; property: "burst"; to: 1; duration: 900 }
    }

    Keys.onEscapePressed: endCard.dismissed()

    Rectangle {
        anchors.fill: parent
        color: Theme.boardDim
        opacity: endCard.appear
    }
    // The finished board behind takes no clicks.
    MouseArea {
        anchors.fill: parent
        enabled: endCard.visible
    }

    // A bigger burst for a new best time or a won match.
    Sparkles {
        anchors.centerIn: panel
        width: panel.width
        height: panel.height
        count: 18
        reach: Math.max(panel.width, panel.height) * 0.75
        sparkSide: 14
        progress: endCard.burst
        visible: !ViewSupport.reduceMotion && (endCard.newBest || endCard.winner >= 0)
                 && endCard.burst > 0 && endCard.burst < 1
    }

    Rectangle {
        id: panel
        objectName: "endCard"
        anchors.centerIn: parent
        width: Math.min(endCard.width - 40, 560)
        height: content.implicitHeight + 56
        radius: 20
        color: Theme.cardPanel
        border.width: endCard.newBest || endCard.winner >= 0 ? 3 : 1
        border.color: endCard.newBest || endCard.winner >= 0 ? Theme.celebration : Theme.cardPanelBorder
        opacity: endCard.appear
        scale: ViewSupport.reduceMotion ? 1 : 0.85 + 0.15 * endCard.appear

        Accessible.role: Accessible.Notification
        Accessible.name: endCard.spoken(endCard.game.winnerText, endCard.comparison, endCard.game.recordText)

        Column {
            id: content
            anchors.centerIn: parent
            width: panel.width - 56
            spacing: 12

            Text {
                objectName: "endCardTitle"
                width: parent.width
                text: endCard.game.winnerText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 24
                font.bold: true
                color: Theme.label
            }

            // 1 vs 1: both scores large, the winner marked by a word as well as the frame.
            Row {
                objectName: "endCardScores"
                visible: endCard.versus
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40
                Repeater {
                    model: 2
                    Column {
                        id: playerColumn
                        required property int index
                        objectName: "endCardScore" + index
                        width: 200
                        spacing: 4
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 8
                            PlayerMarker {
                                anchors.verticalCenter: parent.verticalCenter
                                player: playerColumn.index
                                side: 16
                            }
                            Text {
                                width: Math.min(implicitWidth, 170)
                                text: endCard.game.playerNames[playerColumn.index]
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 18
                                font.bold: true
                                color: Theme.label
                            }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: String(endCard.game.playerScores[playerColumn.index])
                            textFormat: Text.PlainText
                            font.pixelSize: 56
                            font.bold: true
                            color: Theme.label
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: endCard.winner === playerColumn.index ? qsTrId("end_winner") : " "
                            textFormat: Text.PlainText
                            font.pixelSize: 16
                            font.bold: true
                            color: Theme.label
                        }
                    }
                }
            }

            Text {
                objectName: "endCardComparison"
                visible: !endCard.versus
                width: parent.width
                text: endCard.comparison
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 20
                font.bold: endCard.newBest
                color: Theme.label
            }
            Text {
                objectName: "endCardRecord"
                visible: text.length > 0
                width: parent.width
                text: endCard.game.recordText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 16
                color: Theme.label
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                topPadding: 8

                Button {
                    id: playAgainButton
                    objectName: "playAgainButton"
                    text: qsTrId("play_again")
                    highlighted: true
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    onClicked: endCard.playAgain()
                    Keys.onReturnPressed: endCard.playAgain()
                    Keys.onEnterPressed: endCard.playAgain()
                    Accessible.name: text
                    Accessible.onPressAction: endCard.playAgain()
                }
                Button {
                    id: changeBoardButton
                    objectName: "changeBoardButton"
                    text: qsTrId("change_board")
                    font.pixelSize: 16
                    onClicked: endCard.changeBoardRequested()
                    Keys.onReturnPressed: endCard.changeBoardRequested()
                    Keys.onEnterPressed: endCard.changeBoardRequested()
                    Accessible.name: text
                    Accessible.onPressAction: endCard.changeBoardRequested()
                }
                Button {
                    objectName: "closeEndCardButton"
                    text: qsTrId("end_card_close")
                    flat: true
                    font.pixelSize: 16
                    onClicked: endCard.dismissed()
                    Keys.onReturnPressed: endCard.dismissed()
                    Keys.onEnterPressed: endCard.dismissed()
                    Accessible.name: text
                    Accessible.onPressAction: endCard.dismissed()
                }
            }
        }
    }
}
