pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// "How to play": the rules, the two modes and the keys on one page, in the
// desktop's font size; it scrolls when the text is larger than the window.
Dialog {
    id: dialog
    objectName: "helpDialog"
    anchors.centerIn: Overlay.overlay
    modal: true
    padding: 20
    title: qsTrId("help_title")
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - 60 : 640, Math.max(640, font.pixelSize * 44))
    height: Math.min(Overlay.overlay ? Overlay.overlay.height - 40 : 600, implicitHeight)
    standardButtons: Dialog.Close

    readonly property var keys: [
        ["Ctrl+N", qsTrId("help_key_new_game")],
        [qsTrId("help_key_arrows"), qsTrId("help_key_move")],
        [qsTrId("help_key_space_return"), qsTrId("help_key_turn")],
        ["F11", qsTrId("help_key_full_screen")],
        [qsTrId("help_key_escape"), qsTrId("help_key_leave_full_screen")],
        ["Ctrl+,", qsTrId("help_key_preferences")],
        ["Ctrl+I", qsTrId("help_key_statistics")],
        ["F10", qsTrId("help_key_menu")],
        ["F1", qsTrId("help_key_help")],
        ["Ctrl+Q", qsTrId("help_key_quit")]
    ]

    ScrollView {
        id: scroller
        objectName: "helpScroller"
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            id: page
            width: scroller.availableWidth
            spacing: 10

            component Heading: Label {
                Layout.fillWidth: true
                Layout.topMargin: 6
                textFormat: Text.PlainText
                font.bold: true
                font.pointSize: dialog.font.pointSize > 0 ? dialog.font.pointSize * 1.15 : -1
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            component Paragraph: Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Heading { text: qsTrId("help_rules_heading") }
            Paragraph { objectName: "helpRules"; text: qsTrId("help_rules") }
            Heading { text: qsTrId("help_modes_heading") }
            Paragraph { text: qsTrId("help_mode_solo") }
            Paragraph { text: qsTrId("help_mode_versus") }
            Heading { text: qsTrId("help_keys_heading") }
            GridLayout {
                objectName: "helpKeys"
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 16
                rowSpacing: 6
                Repeater {
                    model: dialog.keys.length * 2
                    Label {
                        required property int index
                        readonly property var row: dialog.keys[Math.floor(index / 2)]
                        readonly property bool isKey: index % 2 === 0
                        Layout.fillWidth: !isKey
                        Layout.alignment: Qt.AlignTop
                        text: row[isKey ? 0 : 1]
                        textFormat: Text.PlainText
                        font.bold: isKey
                        wrapMode: isKey ? Text.NoWrap : Text.Wrap
                        // Each line read as "key: action".
                        Accessible.role: Accessible.StaticText
                        Accessible.name: isKey ? row[0] + ": " + row[1] : ""
                        Accessible.ignored: !isKey
                    }
                }
            }
        }
    }
}
