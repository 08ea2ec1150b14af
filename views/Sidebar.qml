import QtQuick
import Vendralo
import QtQuick.Controls.Fusion

// The left column: logo and status, the highscore lists of the current mode,
// the actions. When two full lists do not fit the window, the lists scroll
// between the status and the actions, so that the actions stay in reach.
Item {
    id: sidebar

    required property var game

    Item {
        id: column
        x: 16
        y: 12
        width: 220
        height: parent.height - 24

        SidebarStatus {
            id: status
            width: parent.width
            game: sidebar.game
        }

        Flickable {
            id: lists
            objectName: "highscoreLists"
            y: status.height + 12
            width: parent.width
            height: Math.max(0, Math.min(section.implicitHeight,
                                         column.height - y - 12 - actions.implicitHeight))
            contentWidth: width
            contentHeight: section.implicitHeight
            clip: contentHeight > height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: lists.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            HighscoreSection {
                id: section
                width: lists.width - (lists.interactive ? 10 : 0)
                game: sidebar.game
            }
        }

        SidebarActions {
            id: actions
            y: lists.y + lists.height + 12
            width: parent.width
            game: sidebar.game
        }
    }
}
