#pragma once

#include "HighscoreEntry.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqml.h>
#include <optional>

// A sidebar line that ends in a figure: the part with the names, which the
// view may cut short, and the figure with what leads to it, which always shows.
struct SidebarLine
{
    Q_GADGET
    QML_VALUE_TYPE(sidebarLine)
    Q_PROPERTY(QString lead MEMBER lead)
    Q_PROPERTY(QString tail MEMBER tail)
    Q_PROPERTY(QString text READ text)

public:
    QString lead;
    QString tail;

    QString text() const { return lead + tail; }
    friend bool operator==(const SidebarLine &, const SidebarLine &) = default;
};

// The text lines of the sidebar and the spoken names of the cards. Every
// argument is filled in one pass, so a player called "%2" reads as typed, and
// every name is isolated for direction (NameText::isolated), so that a line
// reads rank, name, dash, figure whatever the name holds.
namespace SidebarText {
// Status lines.
QString timeStatus(const QString &formattedTime);
QString failedAttemptsStatus(qint64 failedAttempts);
QString versusNames(const QStringList &playerNames);
SidebarLine versusScore(const QString &name, qint64 score);
// A line that is one name only, as the solo player's.
QString nameLine(const QString &name);

// Highscore lines; rank counts from 1.
SidebarLine bestTimeLine(qint64 rank, const HighscoreEntry &entry);
SidebarLine fewestFailuresLine(qint64 rank, const HighscoreEntry &entry);
SidebarLine versusLine(qint64 rank, const HighscoreEntry &entry);

// "Card 3 of 12, face down" and its siblings, in the current language. A card
// that shows its picture also says what it shows ("Card 3 of 12, giraffe, face
// up"), when the picture has a name; a face-down card never does.
QString cardAccessibleName(int position, int count, bool faceUp, bool matched, bool removeMatch,
                           const QString &pictureName = QString());
}
