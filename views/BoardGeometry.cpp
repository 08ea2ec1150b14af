/*
 * Works out the board's layout by arithmetic: the card size, the grid's position and the card an
 * arrow key reaches. The free functions hold the formulas, with most fixed lengths from
 * ViewMetrics. BoardGeometry's methods only forward to them, so C++ and QML get the same numbers.
 */
#include "BoardGeometry.h"

#include "ViewMetrics.h"

#include <algorithm>

namespace {
using M = ViewMetrics;
} // namespace

double calculateCardSize(QSizeF window, int columns, int rows)
{
    const int c = std::max(columns, 1);
    const int r = std::max(rows, 1);
    const double widthShare = (window.width() - M::sidebarColumnWidth() - 80 - M::spacing() * std::max(c - 1, 0)) / c;
    const double heightShare =
        (window.height() - M::headerHeight() - M::footerHeight() - 40 - M::spacing() * std::max(r - 1, 0)) / r;
    // A 1100 × 700 window with 4 × 3 cards gives shares of 185 and about 166.7, so the side is
    // 166.7. The minimum wins even if the board then overflows.
    return std::max(std::min(widthShare, heightShare), M::minimumCardSize());
}

double boardGridTop(double stackHeight, double gridHeight)
{
    // The stack: gap, spacing, grid, spacing, gap.
    const double free = stackHeight - gridHeight - 2 * M::spacing();
    double top;
    double bottom;
    if (free >= 2 * M::bottomGapMinimum()) {
        top = bottom = free / 2;
    } else if (free >= M::topGapMinimum() + M::bottomGapMinimum()) {
        bottom = M::bottomGapMinimum();
        top = free - bottom;
    } else {
        top = M::topGapMinimum();
        bottom = M::bottomGapMinimum();
    }
    // Content taller than the stack overflows both edges equally.
    const double content = top + bottom + gridHeight + 2 * M::spacing();
    // The first term is zero while the gaps just use up the free height. Stack 600 and grid 540
    // leave 20 free, the gaps take 30, and the top is -5 + 10 + 20 = 25.
    return (stackHeight - content) / 2 + top + M::spacing();
}

int neighbourCard(int index, int count, int columns, int key)
{
    if (index < 0 || index >= count || columns < 1)
        return index;
    const int column = index % columns;
    int next = index;
    switch (key) {
    case Qt::Key_Left:
        next = column > 0 ? index - 1 : index;
        break;
    case Qt::Key_Right:
        next = column < columns - 1 ? index + 1 : index;
        break;
    case Qt::Key_Up:
        next = index - columns;
        break;
    case Qt::Key_Down:
        next = index + columns;
        break;
    default:
        break;
    }
    // Also covers a short last row: with 10 cards in 4 columns, Down from 7 gives 11, so the focus
    // stays at 7.
    return next >= 0 && next < count ? next : index;
}

double BoardGeometry::cardSize(double width, double height, int columns, int rows) const
{
    return calculateCardSize(QSizeF(width, height), columns, rows);
}

double BoardGeometry::gridTop(double stackHeight, double gridHeight) const
{
    return boardGridTop(stackHeight, gridHeight);
}

int BoardGeometry::neighbourCard(int index, int count, int columns, int key) const
{
    // Without the leading :: this would call itself.
    return ::neighbourCard(index, count, columns, key);
}
