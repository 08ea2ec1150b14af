pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vendralo
import Vendralo.App

// The application menu behind a small button: preferences, full screen, about, quit.
ToolButton {
    id: button
    required property AppDelegate delegate
    signal aboutRequested()
    signal helpRequested()
    signal newGameRequested()

    // The menu is made at its first opening, not at start-up.
    property Menu menu: null
    function openMenu() {
        if (!menu)
            menu = menuComponent.createObject(button)
        menu.popup(button, 0, button.height)
    }

    width: 30
    height: 30
    focusPolicy: Qt.TabFocus
    Accessible.name: qsTrId("menu_button")
    // Not over the open menu, whose first entry it would cover.
    ToolTip.visible: hovered && !(menu && menu.visible)
    ToolTip.delay: 600
    ToolTip.text: qsTrId("menu_button")
    onClicked: openMenu()
    Accessible.onPressAction: openMenu()

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 4
            Repeater {
                model: 3
                Rectangle {
                    width: 18
                    height: 2
                    radius: 1
                    // The window's text colour: plain lines on the window, not a button's.
                    color: Theme.label
                }
            }
        }
    }

    Component {
        id: menuComponent
        Menu {
            objectName: "appMenu"
            // Takes the keyboard while open: arrows, Return and Escape.
            focus: true
            MenuEntry {
                text: qsTrId("menu_new_game")
                shortcutText: "Ctrl+N"
                onTriggered: button.newGameRequested()
            }
            MenuSeparator {}
            MenuEntry {
                text: qsTrId("menu_preferences")
                shortcutText: "Ctrl+,"
                onTriggered: button.delegate.showPreferences()
            }
            MenuEntry {
                text: qsTrId("menu_statistics")
                shortcutText: "Ctrl+I"
                onTriggered: button.delegate.showStatistics()
            }
            MenuEntry {
                text: qsTrId("menu_full_screen")
                shortcutText: "F11"
                checkable: true
                checked: button.delegate.fullScreen
                onTriggered: button.delegate.toggleFullScreen()
            }
            MenuSeparator {}
            MenuEntry {
                text: qsTrId("menu_help")
                shortcutText: "F1"
                onTriggered: button.helpRequested()
            }
            MenuEntry {
                text: qsTrId("menu_about")
                onTriggered: button.aboutRequested()
            }
            MenuSeparator {}
            MenuEntry {
                text: qsTrId("menu_quit")
                shortcutText: "Ctrl+Q"
                onTriggered: button.delegate.quit()
            }
        }
    }
}
