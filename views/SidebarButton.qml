import QtQuick
import QtQuick.Controls.Fusion

// A sidebar action; a click and a screen reader's press do the same.
Button {
    id: button

    signal activated()

    font.pixelSize: 12
    font.weight: Font.DemiBold
    onClicked: activated()
    Accessible.name: text
    Accessible.onPressAction: if (enabled) activated()
}
