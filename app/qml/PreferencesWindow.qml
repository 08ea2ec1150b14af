pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Vendralo
import Vendralo.App

// The preferences panel: rounds, board, card deck and the album option. Every
// control shows the controller's state and hands user changes to its actions.
Window {
    id: window
    required property Preferences controller
    required property AppDelegate delegate

    title: controller.windowTitle
    color: Theme.background
    flags: Qt.Dialog
    // The main window's palette, light or dark with it.
    readonly property string themeSignature: Theme.signature
    onThemeSignatureChanged: Theme.apply(window)
    Component.onCompleted: { Theme.apply(window); fitContent() }

    // The window is as large as its controls and cannot be resized.
    function fitContent() {
        delegate.fixWindowSize(window, Math.ceil(panel.implicitWidth), Math.ceil(panel.implicitHeight + deckPopUpRoom))
    }

    // A pop-up cannot leave its window, and the window is small: while the deck
    // pop-up is open the window grows below the drop-down, as far as the screen
    // allows, so that a long list of albums shows many entries at once.
    readonly property int deckPopUpMaximum: 480
    property real deckPopUpTop: 0
    readonly property real deckPopUpFull: {
        const list = cardDeck_dropdown.popup
        return list.contentItem.implicitHeight + list.topPadding + list.bottomPadding
    }
    readonly property real deckPopUpWanted: {
        const list = cardDeck_dropdown.popup
        const screenRoom = Screen.virtualY + Screen.desktopAvailableHeight - y - deckPopUpTop - 48
        return Math.max(0, Math.min(deckPopUpFull + list.bottomMargin, deckPopUpMaximum, screenRoom))
    }
    // A list that fits in the window as it is stays there, over the controls.
    readonly property bool deckPopUpGrows: {
        const list = cardDeck_dropdown.popup
        return list.visible && deckPopUpFull + list.topMargin + list.bottomMargin > panel.implicitHeight
            && deckPopUpTop + deckPopUpWanted > panel.implicitHeight
    }
    readonly property real deckPopUpRoom: deckPopUpGrows
        ? Math.ceil(deckPopUpTop + deckPopUpWanted - panel.implicitHeight) : 0
    onDeckPopUpRoomChanged: fitContent()

    // A typed value that was not committed is dropped when the window goes, so
    // the next opening shows the value in force.
    function discardTypedValues() {
        roundsStepper.contentItem.text = roundsStepper.displayText
    }
    // Opened, the first control that can change takes the keyboard focus, so
    // the first arrow key already does something.
    function focusFirstControl() {
        for (const control of [roundsStepper, cardsStepper, cardDeck_dropdown, vendralo_album]) {
            if (control.enabled && control.visible) {
                control.forceActiveFocus()
                return
            }
        }
    }
    onVisibleChanged: if (visible) focusFirstControl(); else discardTypedValues()

    Shortcut {
        // Qt 6.4 describes StandardKey to the lint as a value type, whose enums it does not look up.
        sequences: [StandardKey.Close, "Escape"] // qmllint disable unqualified
        onActivated: window.close()
    }

    // A check box over one of the controller's switches.
    component PreferenceSwitch: CheckBox {
        id: box
        required property var control
        signal toggledByUser(bool on)
        Layout.columnSpan: 2
        checked: control.checked
        Accessible.name: text
        // Also reached by the accessible toggle, which emits no toggled().
        onCheckedChanged: if (checked !== control.checked) toggledByUser(checked)
    }

    // At the top, as high as its controls: the room a grown window gives the
    // deck pop-up does not spread the rows.
    Pane {
        id: panel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
        padding: 24
        onImplicitWidthChanged: window.fitContent()
        onImplicitHeightChanged: window.fitContent()

        GridLayout {
            anchors.fill: parent
            columns: 3
            columnSpacing: 16
            rowSpacing: 14

            Label {
                text: qsTrId("preferences_rounds")
                textFormat: Text.PlainText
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
                function commit() {
                    window.controller.roundsStepper.value = value
                    window.controller.stepper_value_rounds()
                }
                onValueModified: commit()
                // A screen reader's steps take the mouse's path, not only the shown value.
                Accessible.onIncreaseAction: if (enabled) { increase(); commit() }
                Accessible.onDecreaseAction: if (enabled) { decrease(); commit() }
            }

            Label {
                text: qsTrId("preferences_board")
                textFormat: Text.PlainText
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
                // The board's shape, not its index.
                textFromValue: function(value) { return window.controller.boardShape(value) }
                Accessible.name: qsTrId("preferences_board")
                function commit() {
                    window.controller.cardsStepper.value = value
                    window.controller.stepper_value_cards()
                }
                onValueModified: commit()
                Accessible.onIncreaseAction: if (enabled) { increase(); commit() }
                Accessible.onDecreaseAction: if (enabled) { decrease(); commit() }
            }

            Label {
                Layout.columnSpan: 3
                Layout.fillWidth: true
                visible: !window.controller.roundsStepper.enabled
                text: qsTrId("preferences_locked_during_game")
                textFormat: Text.PlainText
                color: palette.placeholderText
                wrapMode: Text.Wrap
            }

            Label {
                text: qsTrId("preferences_card_deck")
                textFormat: Text.PlainText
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
                // As many entries as fit, the rest behind a scroll bar that shows
                // there is more.
                popup: Popup {
                    y: cardDeck_dropdown.height
                    width: cardDeck_dropdown.width
                    topMargin: 4
                    bottomMargin: 4
                    padding: 1
                    // Below the drop-down in the room the window is given, or within the window.
                    height: Math.min(window.deckPopUpFull, window.deckPopUpGrows
                                     ? window.height - window.deckPopUpTop - bottomMargin
                                     : window.height - topMargin - bottomMargin)
                    onAboutToShow: window.deckPopUpTop = cardDeck_dropdown.mapToItem(null, 0, cardDeck_dropdown.height).y
                    contentItem: ListView {
                        objectName: "deckList"
                        clip: true
                        implicitHeight: contentHeight
                        model: cardDeck_dropdown.delegateModel
                        currentIndex: cardDeck_dropdown.highlightedIndex
                        // The entry the keys move to is in view at once.
                        highlightMoveDuration: 0
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {
                            objectName: "deckScrollBar"
                            policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                        }
                    }
                    background: Rectangle {
                        color: cardDeck_dropdown.palette.base
                        border.color: cardDeck_dropdown.palette.mid
                    }
                }
                delegate: ItemDelegate {
                    id: entry
                    required property var modelData
                    required property int index
                    width: ListView.view ? ListView.view.width : implicitWidth
                    text: modelData.text
                    highlighted: cardDeck_dropdown.highlightedIndex === index
                    topPadding: modelData.separatorAbove ? 17 : padding
                    // The deck's sample faces, as the start panel shows them.
                    readonly property var samples: {
                        for (const deck of StartChoices.decks) {
                            if (deck.title === entry.modelData.title)
                                return deck.samples
                        }
                        return []
                    }
                    // Album entries are folder names: plain text.
                    contentItem: Row {
                        spacing: 8
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            width: 3 * 18 + 2 * 2
                            Repeater {
                                model: entry.samples
                                Image {
                                    required property var modelData
                                    width: 18
                                    height: 24
                                    source: modelData
                                    sourceSize.width: 36
                                    sourceSize.height: 48
                                    fillMode: Image.PreserveAspectCrop
                                    asynchronous: true
                                }
                            }
                        }
                        Label {
                            objectName: "deckEntryText"
                            width: parent.width - 3 * 18 - 4 - parent.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.text
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                            color: entry.highlighted ? entry.palette.highlightedText : entry.palette.text
                        }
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
            // Why the box is grey, rather than a grey box alone. Its room stays
            // when the box applies, so the window keeps its size.
            Item { width: 1; height: 1 }
            Label {
                id: albumExplained
                objectName: "albumExplained"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.topMargin: -10
                leftPadding: vendralo_album.indicator ? vendralo_album.indicator.width + vendralo_album.spacing : 0
                opacity: vendralo_album.enabled ? 0 : 1
                Accessible.ignored: vendralo_album.enabled
                text: qsTrId("preferences_album_explained")
                textFormat: Text.PlainText
                color: palette.placeholderText
                wrapMode: Text.Wrap
            }

            Label {
                text: qsTrId("preferences_playing")
                textFormat: Text.PlainText
                font.bold: true
            }
            PreferenceSwitch {
                objectName: "playSounds"
                text: qsTrId("preferences_sound")
                control: window.controller.playSounds
                onToggledByUser: (on) => window.controller.playSounds_toggled(on)
            }

            Label {
                text: qsTrId("preferences_volume")
                textFormat: Text.PlainText
                Layout.leftMargin: 0
            }
            Slider {
                id: volumeSound
                objectName: "volumeSound"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                from: window.controller.volumeSound.minimum
                to: window.controller.volumeSound.maximum
                stepSize: 1
                value: window.controller.volumeSound.value
                enabled: window.controller.playSounds.checked
                Accessible.name: qsTrId("preferences_volume")
                function commit() {
                    window.controller.volumeSound.value = Math.round(value)
                    window.controller.volumeSound_changed()
                }
                onMoved: commit()
                // A sample at the new volume when the slider is let go, by the
                // mouse, the keys or a screen reader.
                onPressedChanged: if (!pressed) window.controller.volumeSound_released()
                Keys.onReleased: (event) => {
                    if (!event.isAutoRepeat && [Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down,
                                                Qt.Key_Home, Qt.Key_End, Qt.Key_PageUp, Qt.Key_PageDown].includes(event.key))
                        window.controller.volumeSound_released()
                }
                Accessible.onIncreaseAction: if (enabled) { increase(); commit(); window.controller.volumeSound_released() }
                Accessible.onDecreaseAction: if (enabled) { decrease(); commit(); window.controller.volumeSound_released() }
            }

            Item { width: 1; height: 1 }
            PreferenceSwitch {
                objectName: "removeMatch"
                text: qsTrId("preferences_remove_found")
                control: window.controller.removeMatch
                onToggledByUser: (on) => window.controller.removeMatch_toggled(on)
            }

            Item { width: 1; height: 1 }
            PreferenceSwitch {
                objectName: "launchInFullscreen"
                text: qsTrId("preferences_start_full_screen")
                control: window.controller.launchInFullscreen
                onToggledByUser: (on) => window.controller.launchInFullscreen_toggled(on)
            }
        }
    }
}
