/*
 * Forwards each call from QML to the SidebarText function of the same name, adding no text or
 * state. QML knows this class as SidebarText too, but in C++ that name means the namespace.
 */
#include "SidebarTextLines.h"

QString SidebarTextLines::timeStatus(const QString &formattedTime) const
{
    return SidebarText::timeStatus(formattedTime);
}

// The int widens to the namespace function's qint64 without loss.
QString SidebarTextLines::failedAttemptsStatus(int failedAttempts) const
{
    return SidebarText::failedAttemptsStatus(failedAttempts);
}

QString SidebarTextLines::versusNames(const QStringList &playerNames) const
{
    return SidebarText::versusNames(playerNames);
}

SidebarLine SidebarTextLines::versusScore(const QString &name, int score) const
{
    return SidebarText::versusScore(name, score);
}

QString SidebarTextLines::nameLine(const QString &name) const
{
    return SidebarText::nameLine(name);
}

// The line is returned as a value, from which QML reads lead, tail or the joined text.
SidebarLine SidebarTextLines::bestTimeLine(int rank, const HighscoreEntry &entry) const
{
    return SidebarText::bestTimeLine(rank, entry);
}

SidebarLine SidebarTextLines::fewestFailuresLine(int rank, const HighscoreEntry &entry) const
{
    return SidebarText::fewestFailuresLine(rank, entry);
}

SidebarLine SidebarTextLines::versusLine(int rank, const HighscoreEntry &entry) const
{
    return SidebarText::versusLine(rank, entry);
}

// pictureName has no default here, unlike in the namespace function, so callers pass an empty
// string for a picture without a name.
QString SidebarTextLines::cardAccessibleName(int position, int count, bool faceUp, bool matched,
                                             bool removeMatch, const QString &pictureName) const
{
    return SidebarText::cardAccessibleName(position, count, faceUp, matched, removeMatch, pictureName);
}
