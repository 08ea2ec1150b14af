import QtQuick
import Vendralo

// A line that ends in a figure, on one line: the names are cut short when the
// line does not fit, the dash and the figure after them always show. Plain
// text: names come from players and files.
Item {
    id: figureLine

    // A sidebarLine from ViewSupport: lead (rank and names), tail (dash and figure).
    property var line
    readonly property string text: line ? line.text : ""
    property alias font: leadText.font
    property color color: Theme.label

    width: parent ? parent.width : implicitWidth
    implicitWidth: leadText.implicitWidth + tailText.implicitWidth
    implicitHeight: Math.max(leadText.implicitHeight, tailText.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: leadText
        objectName: "lead"
        width: Math.max(0, Math.min(implicitWidth, figureLine.width - tailText.implicitWidth))
        text: figureLine.line ? figureLine.line.lead : ""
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
        text: figureLine.line ? figureLine.line.tail : ""
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        maximumLineCount: 1
        font: leadText.font
        color: figureLine.color
    }
}
