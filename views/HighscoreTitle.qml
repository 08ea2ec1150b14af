import QtQuick
import Vendralo

Text {
    property real textScale: 1
    textFormat: Text.PlainText
    font.pixelSize: Math.round(13 * textScale)
    font.weight: Font.DemiBold
    color: Theme.secondaryLabel
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
