import QtQuick
import Vendralo

// The logo and the players' status: the solo player's name, time and failed
// attempts, or the two versus players and their scores. Also between games,
// where they keep the last game's figures.
Column {
    id: status

    required property MemoryGame game
    readonly property bool versus: game.isVersusMode
    property real textScale: 1
    // In a running versus game the line of the player whose turn it is stands out.
    readonly property int turn: versus && game.isGameActive ? game.currentPlayerIndex : -1

    spacing: 4

    // Square, reaching up into the header band.
    Item {
        width: ViewMetrics.logoSide
        height: ViewMetrics.logoSide - ViewMetrics.logoRise
        Image {
            objectName: "sidebarLogo"
            y: -ViewMetrics.logoRise
            width: ViewMetrics.logoSide
            height: ViewMetrics.logoSide
            source: ViewSupport.logoSource
            sourceSize.width: ViewMetrics.logoSide
            sourceSize.height: ViewMetrics.logoSide
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            Accessible.role: Accessible.Graphic
            Accessible.name: "Vendralo"
        }
    }

    StatusLine {
        objectName: "versusNamesLine"
        visible: status.versus
        width: ViewMetrics.logoSide
        wrapMode: Text.Wrap
        maximumLineCount: 2
        text: SidebarText.versusNames(status.game.playerNames)
        font.pixelSize: Math.round(16 * status.textScale)
        color: Theme.withAlpha(Theme.blue, 0.95)
    }
    FigureLine {
        objectName: "playerOneScoreLine"
        visible: status.versus
        current: status.turn === 0
        line: SidebarText.versusScore(status.game.playerNames[0], status.game.playerScores[0])
        font.family: ViewSupport.fixedFontFamily
        font.pixelSize: Math.round(14 * status.textScale)
        font.weight: Font.DemiBold
        // In the column's inset: the player's colour and shape.
        PlayerMarker {
            objectName: "playerOneMarker"
            player: 0
            side: 11
            x: -side - 4
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    FigureLine {
        objectName: "playerTwoScoreLine"
        visible: status.versus
        current: status.turn === 1
        line: SidebarText.versusScore(status.game.playerNames[1], status.game.playerScores[1])
        font.family: ViewSupport.fixedFontFamily
        font.pixelSize: Math.round(14 * status.textScale)
        font.weight: Font.DemiBold
        PlayerMarker {
            objectName: "playerTwoMarker"
            player: 1
            side: 11
            x: -side - 4
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    StatusLine {
        objectName: "playerNameLine"
        visible: !status.versus && status.game.trimmedPlayerName !== ""
        width: ViewMetrics.logoSide
        wrapMode: Text.Wrap
        maximumLineCount: 2
        text: SidebarText.nameLine(status.game.trimmedPlayerName)
        font.pixelSize: Math.round(18 * status.textScale)
        color: Theme.withAlpha(Theme.blue, 0.95)
    }
    StatusLine {
        objectName: "timeLine"
        visible: !status.versus
        monospaced: true
        font.pixelSize: Math.round(14 * status.textScale)
        text: SidebarText.timeStatus(status.game.formattedElapsedTime)
    }
    StatusLine {
        objectName: "failedAttemptsLine"
        visible: !status.versus
        monospaced: true
        font.pixelSize: Math.round(14 * status.textScale)
        text: SidebarText.failedAttemptsStatus(status.game.failedAttempts)
    }
}
