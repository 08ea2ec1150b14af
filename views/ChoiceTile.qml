import QtQuick
import QtQuick.Controls.Fusion

// A large choice of the start panel: marked when it is the current one; a
// click, Return or Space and a screen reader's press choose it.
AbstractButton {
    id: tile

    signal chosen()
    property bool current: false

    checkable: false
    checked: current
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 8
    onClicked: chosen()
    Keys.onReturnPressed: chosen()
    Keys.onEnterPressed: chosen()
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: current
    Accessible.onPressAction: chosen()

    background: Rectangle {
        radius: 10
        color: tile.current ? Theme.withAlpha(Theme.focusRing, Theme.dark ? 0.32 : 0.16)
                            : (tile.hovered ? Theme.mix(Theme.raised, Theme.label, 0.94) : Theme.raised)
        border.width: tile.current ? 2 : 1
        border.color: tile.current ? Theme.focusRing : Theme.raisedBorder
        Rectangle {
            // The keyboard's place, apart from the mark of the current choice.
            visible: tile.visualFocus
            anchors.fill: parent
            anchors.margins: -4
            radius: 13
            color: "transparent"
            border.width: 2
            border.color: Theme.focusRing
        }
    }
}
