import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Vendralo.App

// The main window: the game's main view, and above its empty header corner the
// application menu. The window's content is exactly the main view's size.
Window {
    id: window
    required property var game
    required property AppDelegate delegate
    required property var alerts

    visible: false
    title: ""
    color: palette.window

    MainViewPlaceholder {
        objectName: "contentView"
        anchors.fill: parent
        game: window.game
    }

    AppMenu {
        id: appMenu
        x: 16
        y: 12
        delegate: window.delegate
        onAboutRequested: about.open()
    }

    Shortcut {
        sequence: "Ctrl+,"
        context: Qt.ApplicationShortcut
        onActivated: window.delegate.showPreferences()
    }
    Shortcut {
        sequence: "F11"
        context: Qt.ApplicationShortcut
        onActivated: window.delegate.toggleFullScreen()
    }
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: window.delegate.quit()
    }
    Shortcut {
        sequence: "F10"
        onActivated: appMenu.openMenu()
    }

    AboutDialog {
        id: about
    }

    AlertDialog {
        alerts: window.alerts
    }

    PhotoAccessDialog {
        delegate: window.delegate
    }
}
