import QtQuick
import Vendralo

// A semibold line of the sidebar's status group; monospaced for the figures.
// Plain text and left-aligned whatever a name in it holds.
Text {
    property bool monospaced: false

    width: parent ? parent.width : implicitWidth
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    // A name may lose its end; a line with a figure shrinks instead, so that
    // the figure stays.
    elide: monospaced ? Text.ElideNone : Text.ElideRight
    fontSizeMode: monospaced ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: 8
    // Qt 6.4 describes Qt.application to the lint without its font.
    font.family: monospaced ? ViewSupport.fixedFontFamily : Qt.application.font.family // qmllint disable type
    font.pixelSize: 14
    font.weight: Font.DemiBold
    color: Theme.label
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
