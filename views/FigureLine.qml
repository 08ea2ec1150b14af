import QtQuick
import Vendralo

// A line that ends in a figure, on one line: the names are cut short when the
// line does not fit, the dash and the figure after them always show. Plain
// text: names come from players and files.
Item {
    id: figureLine

    // Rank and names (lead), dash and figure (tail).
    property sidebarLine line
    readonly property string text: line.text
    property alias font: leadText.font
    property color color: Theme.label
    // Marks the line of the player whose turn it is.
    property bool current: false
    // Marks the line of the result that the finished game has just stored.
    property bool record: false

    width: parent ? parent.width : implicitWidth
    implicitWidth: leadText.implicitWidth + tailText.implicitWidth
    implicitHeight: Math.max(leadText.implicitHeight, tailText.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: current ? qsTrId("current_turn") : ""

    Rectangle {
        objectName: "recordHighlight"
        visible: figureLine.record && !figureLine.current
        x: -4
        width: figureLine.width + 4
        height: figureLine.height
        radius: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.recordTint }
            GradientStop { position: 1; color: Theme.recordTintEnd }
        }
        Rectangle {
            width: 3
            height: parent.height
            radius: 1.5
            color: Theme.recordMark
        }
    }

    Rectangle {
        objectName: "turnHighlight"
        visible: figureLine.current
        x: -4
        width: figureLine.width + 4
        height: figureLine.height
        radius: 4
        color: Theme.withAlpha(Theme.blue, 0.2)
        border.width: 1
        border.color: Theme.withAlpha(Theme.blue, 0.6)
    }

    Text {
        id: leadText
        objectName: "lead"
        width: Math.max(0, Math.min(implicitWidth, figureLine.width - tailText.implicitWidth))
        text: figureLine.line.lead
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        maximumLineCount: 1
        color: figureLine.color
    }
    Text {
        id: tailText
        objectName: "tail"
        x: leadText.width
        text: figureLine.line.tail
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        maximumLineCount: 1
        font: leadText.font
        color: figureLine.color
    }
}
