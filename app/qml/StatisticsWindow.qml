pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Vendralo

// The player's progress: the solo games of one board and round count with
// their charts, and the 1 vs 1 record of every pair of names. Everything shown
// comes from the statistics model; Esc closes the window.
Window {
    id: window
    required property StatisticsModel statistics

    title: statistics.windowTitle
    color: Theme.background
    // A dialog of the main window, as the preferences are: the window manager
    // places it over the main window, where a plain window would go wherever
    // its placement policy finds room (the screen's left edge, next to a
    // centred main window).
    flags: Qt.Dialog
    width: 820
    height: 680
    minimumWidth: 520
    minimumHeight: 600
    // The controls take the one palette too, light or dark with the desktop.
    readonly property string themeSignature: Theme.signature
    onThemeSignatureChanged: Theme.apply(window)
    Component.onCompleted: Theme.apply(window)

    onVisibleChanged: window.statistics.active = visible

    Shortcut {
        sequence: "Esc"
        onActivated: window.close()
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Label {
                text: qsTrId("statistics_solo_heading")
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 18
                color: Theme.label
                Layout.fillWidth: true
            }
            Label {
                text: qsTrId("statistics_board_selector")
                textFormat: Text.PlainText
                color: Theme.label
            }
            ComboBox {
                id: boardSelector
                objectName: "boardSelector"
                focus: true
                model: window.statistics.boardChoices
                currentIndex: window.statistics.boardIndex
                onActivated: index => window.statistics.boardIndex = index
                Layout.preferredWidth: 200
                Accessible.name: qsTrId("statistics_board_selector")
            }
        }

        // Wraps in narrow windows; the gaps are the figures' own padding, so
        // that wrapped rows stay close.
        Flow {
            Layout.fillWidth: true
            visible: window.statistics.gamesPlayed > 0
            Figure { objectName: "gamesPlayed"; text: window.statistics.gamesPlayedText }
            // One game's figures are in the note.
            Figure { objectName: "bestTime"; text: window.statistics.bestTimeText; visible: window.statistics.gamesPlayed > 1 }
            Figure { objectName: "medianTime"; text: window.statistics.medianText; visible: window.statistics.gamesPlayed > 1 }
            Figure {
                objectName: "fewestFailures"
                text: window.statistics.fewestFailuresText
                visible: window.statistics.gamesPlayed > 1
            }
        }

        StatisticsChart {
            objectName: "timeChart"
            visible: window.statistics.gamesPlayed >= 2
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 110
            Layout.preferredHeight: 200
            games: window.statistics.chartGames
            values: window.statistics.chartSeconds
            steps: window.statistics.chartBestSeconds
            newest: window.statistics.latestSeconds
            name: window.statistics.timeChartName
            valueLegend: window.statistics.timeLegend
            stepLegend: qsTrId("statistics_legend_best")
            newestLegend: qsTrId("statistics_legend_newest")
            formatValue: v => window.statistics.formatTime(v)
            timeScale: true
        }
        StatisticsChart {
            objectName: "failuresChart"
            visible: window.statistics.gamesPlayed >= 2
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 84
            Layout.preferredHeight: 110
            games: window.statistics.chartGames
            values: window.statistics.chartFailures
            newest: window.statistics.latestFailedAttempts
            name: window.statistics.failuresChartName
            valueLegend: window.statistics.failuresLegend
            newestLegend: qsTrId("statistics_legend_newest")
            lineColor: Theme.dark ? "#bf5af2" : "#8944ab"
        }
        // Without a chart its room says why.
        Item {
            visible: window.statistics.gamesPlayed < 2
            Layout.fillWidth: true
            Layout.fillHeight: true
            Label {
                objectName: "soloNote"
                anchors.centerIn: parent
                width: Math.min(parent.width, 520)
                visible: text.length > 0
                text: window.statistics.soloNote
                textFormat: Text.PlainText
                color: Theme.label
                font.pixelSize: 15
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.name: text
            }
        }

        Label {
            text: qsTrId("statistics_versus_heading")
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 18
            color: Theme.label
            Layout.topMargin: 6
        }
        Label {
            objectName: "versusNote"
            visible: text.length > 0
            text: window.statistics.versusNote
            textFormat: Text.PlainText
            color: Theme.label
            Accessible.name: text
        }
        ListView {
            id: pairList
            objectName: "pairList"
            visible: count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 150)
            clip: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            model: window.statistics.pairs
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("statistics_versus_heading")
            delegate: Rectangle {
                id: row
                required property headToHeadLine modelData
                required property int index
                width: ListView.view.width
                height: lines.implicitHeight + 8
                color: ListView.isCurrentItem && pairList.activeFocus ? Theme.withAlpha(Theme.focusRing, 0.2)
                                                                       : "transparent"
                radius: 4
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.spoken
                Column {
                    id: lines
                    x: 6
                    y: 4
                    width: parent.width - 12
                    Label {
                        width: parent.width
                        text: row.modelData.names
                        textFormat: Text.PlainText
                        font.bold: true
                        color: Theme.label
                        elide: Text.ElideRight
                    }
                    Label {
                        width: parent.width
                        text: row.modelData.record
                        textFormat: Text.PlainText
                        color: Theme.label
                        wrapMode: Text.Wrap
                    }
                    Label {
                        width: parent.width
                        text: row.modelData.lastResults
                        textFormat: Text.PlainText
                        color: Theme.label
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Button {
                objectName: "closeButton"
                text: qsTrId("statistics_close")
                onClicked: window.close()
                Accessible.onPressAction: window.close()
            }
        }
    }

    component Figure: Label {
        rightPadding: 28
        bottomPadding: 4
        textFormat: Text.PlainText
        color: Theme.label
        font.pixelSize: 15
        Accessible.name: text
    }
}
