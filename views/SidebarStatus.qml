import QtQuick
import Vendralo

// The logo and the players' status: the solo player's name, time and failed
// attempts, or the two versus players and their scores. Also between games,
// where they keep the last game's figures.
Column {
    id: status

    required property MemoryGame game
    readonly property bool versus: game.isVersusMode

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
        font.pixelSize: 16
        color: Theme.withAlpha(Theme.blue, 0.95)
    }
    FigureLine {
        objectName: "playerOneScoreLine"
        visible: status.versus
        line: SidebarText.versusScore(status.game.playerNames[0], status.game.playerScores[0])
        font.family: ViewSupport.fixedFontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
    FigureLine {
        objectName: "playerTwoScoreLine"
        visible: status.versus
        line: SidebarText.versusScore(status.game.playerNames[1], status.game.playerScores[1])
        font.family: ViewSupport.fixedFontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }

    StatusLine {
        objectName: "playerNameLine"
        visible: !status.versus && status.game.trimmedPlayerName !== ""
        width: ViewMetrics.logoSide
        wrapMode: Text.Wrap
        maximumLineCount: 2
        text: SidebarText.nameLine(status.game.trimmedPlayerName)
        font.pixelSize: 18
        color: Theme.withAlpha(Theme.blue, 0.95)
    }
    StatusLine {
        objectName: "timeLine"
        visible: !status.versus
        monospaced: true
        text: SidebarText.timeStatus(status.game.formattedElapsedTime)
    }
    StatusLine {
        objectName: "failedAttemptsLine"
        visible: !status.versus
        monospaced: true
        text: SidebarText.failedAttemptsStatus(status.game.failedAttempts)
    }
}
