import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A menu entry that shows its keyboard shortcut at the right.
MenuItem {
    id: entry
    property string shortcutText

    implicitWidth: Math.max(260, implicitContentWidth + leftPadding + rightPadding)
    Accessible.name: text
    Accessible.onPressAction: entry.triggered()

    contentItem: RowLayout {
        spacing: 24
        Label {
            Layout.fillWidth: true
            leftPadding: entry.checkable ? entry.indicator.width + entry.spacing : 0
            text: entry.text
            textFormat: Text.PlainText
            color: entry.highlighted ? entry.palette.highlightedText : entry.palette.windowText
            elide: Text.ElideRight
        }
        Label {
            visible: entry.shortcutText.length > 0
            text: entry.shortcutText
            textFormat: Text.PlainText
            color: entry.highlighted ? entry.palette.highlightedText : entry.palette.placeholderText
        }
    }
}
