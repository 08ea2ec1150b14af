#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The end card's line that compares a finished solo game's time with the best
// time stored before it on the same board and number of rounds.
namespace EndCardText {
// previousBest < 0: there was none, this is the first result.
QString bestComparison(int previousBest, int elapsed);
// The time beats the best before it, or is the first on this board.
bool isNewBest(int previousBest, int elapsed);
}

class EndCardTextLines : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EndCardText)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString bestComparison(int previousBest, int elapsed) const
    {
        return EndCardText::bestComparison(previousBest, elapsed);
    }
    Q_INVOKABLE bool isNewBest(int previousBest, int elapsed) const { return EndCardText::isNewBest(previousBest, elapsed); }
};
