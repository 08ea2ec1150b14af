import QtQuick
import Vendralo

// The highscore lists of the current mode: best times and fewest failed
// attempts in solo mode, the versus list in versus mode.
Column {
    id: section

    required property MemoryGame game
    readonly property bool versus: game.isVersusMode

    spacing: 2

    HighscoreTitle {
        visible: !section.versus
        topPadding: 12
        text: qsTrId("best_times")
    }
    Repeater {
        objectName: "bestTimesList"
        model: section.versus ? [] : section.game.bestTimeScores
        HighscoreLine {
            required property int index
            required property highscoreEntry modelData
            line: SidebarText.bestTimeLine(index + 1, modelData)
        }
    }

    HighscoreTitle {
        visible: !section.versus
        topPadding: 10
        text: qsTrId("fewest_failed_attempts")
    }
    Repeater {
        objectName: "fewestFailuresList"
        model: section.versus ? [] : section.game.bestFailureScores
        HighscoreLine {
            required property int index
            required property highscoreEntry modelData
            line: SidebarText.fewestFailuresLine(index + 1, modelData)
        }
    }

    HighscoreTitle {
        visible: section.versus
        topPadding: 12
        text: qsTrId("versus_mode")
    }
    Repeater {
        objectName: "versusList"
        model: section.versus ? section.game.bestVersusScores : []
        HighscoreLine {
            required property int index
            required property highscoreEntry modelData
            line: SidebarText.versusLine(index + 1, modelData)
        }
    }
}
