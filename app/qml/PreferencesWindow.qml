pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Vendralo.App

// The preferences panel: rounds, board, card deck and the album option. Every
// control shows the controller's state and hands user changes to its actions.
Window {
    id: window
    required property Preferences controller
    required property AppDelegate delegate

    title: controller.windowTitle
    color: palette.window
    width: panel.implicitWidth
    height: panel.implicitHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.Dialog

    Shortcut {
        // Qt 6.4 describes StandardKey to the lint as a value type, whose enums it does not look up.
        sequences: [StandardKey.Close, "Escape"] // qmllint disable unqualified
        onActivated: window.close()
    }

    Pane {
        id: panel
        anchors.fill: parent
        padding: 24

        GridLayout {
            anchors.fill: parent
            columns: 3
            columnSpacing: 16
            rowSpacing: 14

            Label {
                text: qsTrId("preferences_rounds")
                font.bold: true
            }
            Label {
                id: rounds_label
                objectName: "rounds_label"
                Layout.fillWidth: true
                Layout.minimumWidth: 230
                text: window.controller.rounds_label.text
                textFormat: Text.PlainText
            }
            SpinBox {
                id: roundsStepper
                objectName: "roundsStepper"
                from: window.controller.roundsStepper.minimum
                to: window.controller.roundsStepper.maximum
                value: window.controller.roundsStepper.value
                enabled: window.controller.roundsStepper.enabled
                editable: true
                Accessible.name: qsTrId("preferences_rounds")
                onValueModified: {
                    window.controller.roundsStepper.value = value
                    window.controller.stepper_value_rounds()
                }
            }

            Label {
                text: qsTrId("preferences_board")
                font.bold: true
            }
            Label {
                id: cards_label
                objectName: "cards_label"
                Layout.fillWidth: true
                text: window.controller.cards_label.text
                textFormat: Text.PlainText
            }
            SpinBox {
                id: cardsStepper
                objectName: "cardsStepper"
                from: window.controller.cardsStepper.minimum
                to: window.controller.cardsStepper.maximum
                value: window.controller.cardsStepper.value
                enabled: window.controller.cardsStepper.enabled
                Accessible.name: qsTrId("preferences_board")
                onValueModified: {
                    window.controller.cardsStepper.value = value
                    window.controller.stepper_value_cards()
                }
            }

            Label {
                Layout.columnSpan: 3
                Layout.fillWidth: true
                visible: !window.controller.roundsStepper.enabled
                text: qsTrId("preferences_locked_during_game")
                color: palette.placeholderText
                wrapMode: Text.Wrap
            }

            Label {
                text: qsTrId("preferences_card_deck")
                font.bold: true
            }
            ComboBox {
                id: cardDeck_dropdown
                objectName: "cardDeck_dropdown"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                model: window.controller.cardDeck_dropdown.entries
                textRole: "text"
                valueRole: "title"
                currentIndex: window.controller.cardDeck_dropdown.currentIndex
                Accessible.name: qsTrId("preferences_card_deck")
                onActivated: (index) => {
                    window.controller.cardDeck_dropdown.selectEntry(index)
                    window.controller.carddeck_changed()
                }
                delegate: ItemDelegate {
                    id: entry
                    required property var modelData
                    required property int index
                    width: ListView.view ? ListView.view.width : implicitWidth
                    text: modelData.text
                    highlighted: cardDeck_dropdown.highlightedIndex === index
                    topPadding: modelData.separatorAbove ? 17 : padding
                    // Album entries are folder names: plain text.
                    contentItem: Label {
                        objectName: "deckEntryText"
                        text: entry.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        color: entry.highlighted ? entry.palette.highlightedText : entry.palette.text
                    }
                    Rectangle {
                        visible: entry.modelData.separatorAbove
                        x: 8
                        y: 4
                        width: parent.width - 16
                        height: 1
                        color: entry.palette.mid
                    }
                }
            }

            Item { width: 1; height: 1 }
            CheckBox {
                id: vendralo_album
                objectName: "vendralo_album"
                Layout.columnSpan: 2
                text: qsTrId("preferences_vendralo_album")
                checked: window.controller.vendralo_album.checked
                enabled: window.controller.vendralo_album.enabled
                // Also reached by the accessible toggle, which emits no toggled().
                onCheckedChanged: {
                    if (checked !== window.controller.vendralo_album.checked)
                        window.controller.vendralo_album_toggled(checked)
                }
            }
        }
    }
}
