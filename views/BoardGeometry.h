#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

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

// The formulas above for QML.
class BoardGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE double cardSize(double width, double height, int columns, int rows) const;
    Q_INVOKABLE double gridTop(double stackHeight, double gridHeight) const;
    Q_INVOKABLE int neighbourCard(int index, int count, int columns, int key) const;
};
