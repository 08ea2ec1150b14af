import QtQuick
import Vendralo

// The band above the board: an empty column over the sidebar, then the header
// line centred in the rest. Shown also between games, where it carries the
// result, a refused start or a failed deal.
Item {
    id: header

    property real leftPanelWidth: 220
    property alias text: label.text

    Text {
        id: label
        objectName: "headerText"
        x: 16 + header.leftPanelWidth
        width: header.width - 32 - header.leftPanelWidth
        height: header.height
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A long name in the line shrinks it first; what still does not fit
        // loses its middle, so the figures at either end stay.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        elide: Text.ElideMiddle
        font.pixelSize: 30
        font.bold: true
        color: Theme.label
        // Spoken when it changes, wherever the focus is (ScreenReader.announce).
        Accessible.role: Accessible.Notification
        Accessible.name: text
        Accessible.onNameChanged: ScreenReader.announce(label)
    }
}
