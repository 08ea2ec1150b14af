import QtQuick
import Vendralo

// The band above the board: an empty column over the sidebar, then the header
// line centred in the rest. Shown also between games, where it carries the
// result, a refused start or a failed deal.
Item {
    id: header

    property string text
    // Between games a prompt asks for what the current mode needs, whichever
    // mode the model's prompt was written for.
    property bool versus: false
    // In a running versus game, whose turn it is (0 or 1), shown by the
    // player's shape before the line; -1 otherwise.
    property int turnPlayer: -1
    readonly property bool prompt: text === qsTrId("enter_name") || text === qsTrId("enter_player_names")

    // The line's width at the smallest size: beyond it, the line wraps.
    TextMetrics {
        id: smallest
        text: label.text
        font.bold: true
        font.pixelSize: ViewMetrics.headerMinimumFontSize
    }

    Text {
        id: label
        objectName: "headerText"
        text: header.prompt ? qsTrId(header.versus ? "enter_player_names" : "enter_name") : header.text
        readonly property bool wraps: smallest.advanceWidth > width
        x: ViewMetrics.sidebarWidth + ViewMetrics.headerTextPadding
        width: header.width - x - ViewMetrics.sidebarInset - ViewMetrics.headerTextPadding
        height: header.height
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A long line shrinks first, then wraps; it is never cut, so every
        // figure of a result stays readable.
        wrapMode: wraps ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
        maximumLineCount: 3
        fontSizeMode: wraps ? Text.Fit : Text.HorizontalFit
        font.pixelSize: wraps ? ViewMetrics.headerMinimumFontSize : ViewMetrics.headerFontSize
        minimumPixelSize: wraps ? 10 : ViewMetrics.headerMinimumFontSize
        font.bold: true
        color: Theme.label
        // Spoken when it changes, wherever the focus is (ScreenReader.announce).
        Accessible.role: Accessible.Notification
        Accessible.name: text
        Accessible.onNameChanged: ScreenReader.announce(label)
    }

    PlayerMarker {
        objectName: "headerTurnMarker"
        visible: header.turnPlayer >= 0
        player: Math.max(0, header.turnPlayer)
        side: 18
        x: label.x + Math.max(0, (label.width - label.contentWidth) / 2) - side - 10
        anchors.verticalCenter: parent.verticalCenter
    }
}
