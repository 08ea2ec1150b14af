pragma ComponentBehavior: Bound
import QtQuick
import Vendralo

// The highscore lists of the current mode: best times and fewest failed
// attempts in solo mode, the versus list in versus mode.
Column {
    id: section

    required property MemoryGame game
    readonly property bool versus: game.isVersusMode
    property real textScale: 1
    // The id of the finished game's result while it stands in a list, as
    // text: QUuid has no QML type of its own, its string form compares.
    readonly property string recordId: game.recordText.length > 0 ? String(game.latestResultId) : "" // qmllint disable type

    function isRecord(entry: highscoreEntry): bool {
        return recordId.length > 0 && String(entry.id) === recordId // qmllint disable type
    }
    function holdsRecord(list: list<highscoreEntry>): bool {
        return list.some(entry => section.isRecord(entry))
    }
    // The line speaks of the lists on show: ticking the other mode hides it.
    readonly property bool recordOnShow: recordId.length > 0
        && (versus ? holdsRecord(game.bestVersusScores)
                   : holdsRecord(game.bestTimeScores) || holdsRecord(game.bestFailureScores))

    spacing: 2

    // Under the title of a list that has no entry yet.
    component EmptyListNote: Text {
        property real textScale: 1
        width: parent ? parent.width : implicitWidth
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTrId("no_results_yet")
        font.pixelSize: Math.round(12 * textScale)
        font.italic: true
        color: Theme.secondaryLabel
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // What the finished game's result entered, above the lists that show it.
    Text {
        objectName: "recordText"
        visible: text.length > 0 && section.recordOnShow
        width: parent ? parent.width : implicitWidth
        topPadding: 8
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: section.game.recordText
        font.pixelSize: Math.round(13 * section.textScale)
        font.bold: true
        color: Theme.label
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    HighscoreTitle {
        textScale: section.textScale
        visible: !section.versus
        topPadding: 12
        text: qsTrId("best_times")
    }
    Repeater {
        objectName: "bestTimesList"
        model: section.versus ? [] : section.game.bestTimeScores
        HighscoreLine {
            textScale: section.textScale
            required property int index
            required property highscoreEntry modelData
            line: SidebarText.bestTimeLine(index + 1, modelData)
            record: section.isRecord(modelData)
        }
    }
    EmptyListNote {
        objectName: "bestTimesEmpty"
        visible: !section.versus && section.game.bestTimeScores.length === 0
        textScale: section.textScale
    }

    HighscoreTitle {
        textScale: section.textScale
        visible: !section.versus
        topPadding: 10
        text: qsTrId("fewest_failed_attempts")
    }
    Repeater {
        objectName: "fewestFailuresList"
        model: section.versus ? [] : section.game.bestFailureScores
        HighscoreLine {
            textScale: section.textScale
            required property int index
            required property highscoreEntry modelData
            line: SidebarText.fewestFailuresLine(index + 1, modelData)
            record: section.isRecord(modelData)
        }
    }
    EmptyListNote {
        objectName: "fewestFailuresEmpty"
        visible: !section.versus && section.game.bestFailureScores.length === 0
        textScale: section.textScale
    }

    HighscoreTitle {
        textScale: section.textScale
        visible: section.versus
        topPadding: 12
        text: qsTrId("versus_mode")
    }
    Repeater {
        objectName: "versusList"
        model: section.versus ? section.game.bestVersusScores : []
        HighscoreLine {
            textScale: section.textScale
            required property int index
            required property highscoreEntry modelData
            line: SidebarText.versusLine(index + 1, modelData)
            record: section.isRecord(modelData)
        }
    }
    EmptyListNote {
        objectName: "versusEmpty"
        visible: section.versus && section.game.bestVersusScores.length === 0
        textScale: section.textScale
    }
}
