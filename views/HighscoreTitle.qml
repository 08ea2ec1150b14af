import QtQuick
import Vendralo

// A list's title; a long one wraps inside the column.
Text {
    property real textScale: 1
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    font.pixelSize: Math.round(13 * textScale)
    font.weight: Font.DemiBold
    color: Theme.secondaryLabel
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
