#pragma once

#include <QSizeF>
#include <Qt>

// The fixed lengths of the main window, in points.
namespace ViewMetrics {
inline constexpr double spacing = 20;
inline constexpr double headerHeight = 60;
inline constexpr double footerHeight = 60;
inline constexpr double leftPanelWidth = 220;
// The divider and the start of the main area: the sidebar column plus its left inset.
inline constexpr double sidebarWidth = leftPanelWidth + 16;
inline constexpr double minimumCardSize = 70;
// Insets of the board inside the main area.
inline constexpr double boardInsetX = 24;
inline constexpr double boardInsetY = 12;
inline constexpr double topGapMinimum = 10;
inline constexpr double bottomGapMinimum = 20;
}

// Side of the square cards for a window content size and a board of
// columns × rows cards. The reserves 80 and 40 are fixed parts of the formula,
// not derived from the board's insets.
double calculateCardSize(QSizeF window, int columns, int rows);

// Top of the card grid inside the board's stack (the main area minus its
// insets): the free height is shared by the two gaps around the grid, each
// kept at its minimum, so the grid sits in the middle whenever there is room.
double boardGridTop(double stackHeight, double gridHeight);

// The card an arrow key moves the keyboard focus to on a board of count cards
// in rows of columns, row by row; at an edge the focus stays where it is.
// Other keys, or no current card, give index unchanged.
int neighbourCard(int index, int count, int columns, int key);
