import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Version and credits.
Dialog {
    id: dialog
    objectName: "aboutDialog"
    anchors.centerIn: Overlay.overlay
    modal: true
    padding: 20
    title: qsTrId("about_title")
    width: 460
    standardButtons: Dialog.Close

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 12
        Label {
            Layout.fillWidth: true
            text: "Vendralo " + Qt.application.version
            textFormat: Text.PlainText
            font.pixelSize: 22
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("about_description")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("about_credits")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
}
