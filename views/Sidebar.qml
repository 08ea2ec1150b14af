import QtQuick
import Vendralo
import QtQuick.Controls.Fusion

// The left column: logo and status, the highscore lists of the current mode,
// the actions. When two full lists do not fit the window, the lists scroll
// between the status and the actions, so that the actions stay in reach.
Item {
    id: sidebar

    required property MemoryGame game
    // The type and the buttons grow with the window from the default height on.
    readonly property real textScale: Math.min(ViewMetrics.sidebarMaximumScale,
        Math.max(1, (height + ViewMetrics.headerHeight) / ViewMetrics.defaultContentSize.height))

    objectName: "sidebar"

    Item {
        id: column
        x: ViewMetrics.sidebarInset
        y: ViewMetrics.sidebarVerticalInset
        width: ViewMetrics.sidebarColumnWidth
        height: sidebar.height - 2 * ViewMetrics.sidebarVerticalInset

        SidebarStatus {
            id: status
            width: parent.width
            game: sidebar.game
            textScale: sidebar.textScale
        }

        Flickable {
            id: lists
            objectName: "highscoreLists"
            y: status.height + ViewMetrics.sidebarGap
            width: parent.width
            height: Math.max(0, Math.min(section.implicitHeight,
                                         column.height - y - ViewMetrics.sidebarGap - actions.implicitHeight))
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
                textScale: sidebar.textScale
            }
        }

        SidebarActions {
            id: actions
            y: lists.y + lists.height + ViewMetrics.sidebarGap
            width: parent.width
            game: sidebar.game
            textScale: sidebar.textScale
        }
    }
}
