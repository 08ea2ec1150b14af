import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The one-time question whether the game may read the Pictures folder.
Dialog {
    id: dialog
    required property var delegate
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
        wrapMode: Text.Wrap
    }

    footer: DialogButtonBox {
        Button {
            text: qsTrId("photo_access_deny")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            Accessible.onPressAction: dialog.reject()
        }
        Button {
            text: qsTrId("photo_access_allow")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            Accessible.onPressAction: dialog.accept()
        }
    }

    onAccepted: delegate.answerPhotoAccess(true)
    onRejected: delegate.answerPhotoAccess(false)
}
