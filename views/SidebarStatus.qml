import QtQuick
import Vendralo

// The logo and the players' status: the solo player's name, time and failed
// attempts, or the two versus players and their scores. Also between games,
// where they keep the last game's figures.
Column {
    id: status

    required property var game
    readonly property bool versus: game.isVersusMode

    spacing: 4

    // 180 points square, reaching 50 points up into the header band.
    Item {
        width: 180
        height: 130
        Image {
            objectName: "sidebarLogo"
            y: -50
            width: 180
            height: 180
            source: ViewSupport.logoSource
            sourceSize: Qt.size(180, 180)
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
        width: 180
        wrapMode: Text.Wrap
        maximumLineCount: 2
        text: ViewSupport.versusNames(status.game.playerNames)
        font.pixelSize: 16
        color: Theme.withAlpha(Theme.blue, 0.95)
    }
    FigureLine {
        objectName: "playerOneScoreLine"
        visible: status.versus
        line: ViewSupport.versusScore(status.game.playerNames[0], status.game.playerScores[0])
        font.family: ViewSupport.fixedFontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
    FigureLine {
        objectName: "playerTwoScoreLine"
        visible: status.versus
        line: ViewSupport.versusScore(status.game.playerNames[1], status.game.playerScores[1])
        font.family: ViewSupport.fixedFontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }

    StatusLine {
        objectName: "playerNameLine"
        visible: !status.versus && status.game.trimmedPlayerName !== ""
        width: 180
        wrapMode: Text.Wrap
        maximumLineCount: 2
        text: ViewSupport.nameLine(status.game.trimmedPlayerName)
        font.pixelSize: 18
        color: Theme.withAlpha(Theme.blue, 0.95)
    }
    StatusLine {
        objectName: "timeLine"
        visible: !status.versus
        monospaced: true
        text: ViewSupport.timeStatus(status.game.formattedElapsedTime)
    }
    StatusLine {
        objectName: "failedAttemptsLine"
        visible: !status.versus
        monospaced: true
        text: ViewSupport.failedAttemptsStatus(status.game.failedAttempts)
    }
}
