import QtQuick
import Vendralo

// A semibold line of the sidebar's status group; monospaced for the figures.
Text {
    property bool monospaced: false

    width: parent ? parent.width : implicitWidth
    elide: Text.ElideRight
    font.family: monospaced ? ViewSupport.fixedFontFamily : Qt.application.font.family
    font.pixelSize: 14
    font.weight: Font.DemiBold
    color: Theme.label
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
