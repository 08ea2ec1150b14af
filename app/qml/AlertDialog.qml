import QtQuick
import QtQuick.Controls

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

    // Alerts carry file paths and system error texts: plain text only, also
    // in the title, whose label the style would otherwise make.
    header: Label {
        objectName: "alertTitle"
        text: dialog.title
        visible: text.length > 0
        textFormat: Text.PlainText
        // Wrapped, not cut, also in a large desktop font.
        wrapMode: Text.Wrap
        font.bold: true
        padding: 6
        leftPadding: dialog.leftPadding
        rightPadding: dialog.rightPadding
        topPadding: 12
    }

    Label {
        objectName: "alertText"
        width: dialog.availableWidth
        visible: text.length > 0
        text: dialog.alerts.informativeText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

    footer: DialogButtonBox {
        Button {
            text: dialog.alerts.buttonText
            // Qt 6.4 describes DialogButtonBox to the lint without the roles it takes from its dialog helper.
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole // qmllint disable type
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
