import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Shows the front alert of the queue, modally; its button dismisses it and the
// next one, if any, follows.
Dialog {
    id: dialog
    required property var alerts
    objectName: "alertDialog"

    function showFront() {
        if (dialog.alerts.hasAlert && !dialog.visible)
            dialog.open()
    }

    anchors.centerIn: Overlay.overlay
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape
    title: alerts.message
    width: Math.min(480, parent ? parent.width - 80 : 480)

    Label {
        width: dialog.availableWidth
        visible: text.length > 0
        text: dialog.alerts.informativeText
        wrapMode: Text.Wrap
    }

    footer: DialogButtonBox {
        Button {
            text: dialog.alerts.buttonText
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            Accessible.onPressAction: dialog.accept()
        }
    }

    onClosed: dialog.alerts.dismiss()

    Connections {
        target: dialog.alerts
        function onChanged() { dialog.showFront() }
    }
    Component.onCompleted: showFront()
}
