import QtQuick
import QtQuick.Controls
import Vendralo.App

// The one-time question whether the game may read the Pictures folder.
Dialog {
    id: dialog
    required property AppDelegate delegate
    objectName: "photoAccessDialog"

    anchors.centerIn: Overlay.overlay
    modal: true
    padding: 20
    closePolicy: Popup.NoAutoClose
    visible: delegate.photoAccessQuestion
    title: qsTrId("photo_access_title")
    width: 500

    Label {
        width: dialog.availableWidth
        text: qsTrId("photo_access_text")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

    footer: DialogButtonBox {
        Button {
            text: qsTrId("photo_access_deny")
            // Qt 6.4 describes DialogButtonBox to the lint without the roles it takes from its dialog helper.
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
            Accessible.onPressAction: dialog.reject()
        }
        Button {
            text: qsTrId("photo_access_allow")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole // qmllint disable type
            Accessible.onPressAction: dialog.accept()
        }
    }

    onAccepted: delegate.answerPhotoAccess(true)
    onRejected: delegate.answerPhotoAccess(false)
}
