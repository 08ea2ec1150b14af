pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Vendralo
import Vendralo.App

// The main window: the game's main view, and above its empty header corner the
// application menu. The window's content is exactly the main view's size.
Window {
    id: window
    required property MemoryGame game
    required property AppDelegate delegate
    required property var alerts

    visible: false
    title: ""
    color: Theme.background
    // Every control, pop-up and dialog of the window draws with the one palette.
    readonly property string themeSignature: Theme.signature
    onThemeSignatureChanged: Theme.apply(window)
    Component.onCompleted: Theme.apply(window)

    ContentView {
        objectName: "contentView"
        anchors.fill: parent
        focus: true
        game: window.game
        appliesPalette: false // the window's own
        onPreferencesRequested: window.delegate.showPreferences()
        // A window's accessible name is its title, which stays empty: screen
        // readers meet the game's name on the one pane that holds it all.
        Accessible.role: Accessible.Pane
        Accessible.name: "Vendralo"
    }

    // In the header's empty corner, clear of the sidebar's logo below it.
    AppMenu {
        id: appMenu
        x: 6
        y: 6
        delegate: window.delegate
        onAboutRequested: window.dialog("about", aboutDialog).open()
        onHelpRequested: window.openHelp()
        onNewGameRequested: window.game.startNewGame()
    }

    function openHelp() {
        window.dialog("help", helpDialog).open()
    }

    // A new game with the names as they are, as the start button does; the
    // model refuses a start without names.
    Shortcut {
        sequence: "Ctrl+N"
        onActivated: window.game.startNewGame()
    }
    Shortcut {
        sequence: "F1"
        onActivated: window.openHelp()
    }
    // Only leaves full screen: outside full screen Escape does nothing here,
    // and an open dialog or menu takes it first.
    Shortcut {
        sequence: "Escape"
        enabled: window.delegate.fullScreen
        onActivated: window.delegate.toggleFullScreen()
    }

    Shortcut {
        sequence: "Ctrl+,"
        context: Qt.ApplicationShortcut
        onActivated: window.delegate.showPreferences()
    }
    Shortcut {
        sequence: "Ctrl+I"
        context: Qt.ApplicationShortcut
        onActivated: window.delegate.showStatistics()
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

    // Dialogs are made when first needed, which keeps the start short.
    property var dialogs: ({})
    function dialog(name, component) {
        if (!dialogs[name])
            dialogs[name] = component.createObject(window.contentItem)
        return dialogs[name]
    }

    Component {
        id: helpDialog
        HelpDialog {}
    }
    Component {
        id: aboutDialog
        AboutDialog {}
    }
    Component {
        id: alertDialog
        AlertDialog { alerts: window.alerts }
    }
    Component {
        id: photoAccessDialog
        PhotoAccessDialog { delegate: window.delegate }
    }
    Connections {
        target: window.alerts
        function onChanged() {
            if (window.alerts.hasAlert)
                window.dialog("alert", alertDialog)
        }
    }
    Connections {
        target: window.delegate
        function onPhotoAccessQuestionChanged() {
            if (window.delegate.photoAccessQuestion)
                window.dialog("photoAccess", photoAccessDialog)
        }
    }
}
