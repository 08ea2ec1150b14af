import QtQuick
import Vendralo

Text {
    textFormat: Text.PlainText
    font.pixelSize: 13
    font.weight: Font.DemiBold
    color: Theme.secondaryLabel
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
