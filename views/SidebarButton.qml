import QtQuick
import QtQuick.Controls.Fusion

// A sidebar action; a click, Return or Space on the focused button and a
// screen reader's press do the same.
Button {
    id: button

    signal activated()

    // Scales the type with the sidebar.
    property real textScale: 1

    font.pixelSize: Math.round(12 * textScale)
    font.weight: Font.DemiBold
    onClicked: activated()
    Keys.onReturnPressed: if (enabled) activated()
    Keys.onEnterPressed: if (enabled) activated()
    Accessible.name: text
    Accessible.onPressAction: if (enabled) activated()
}
