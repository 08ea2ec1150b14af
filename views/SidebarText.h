#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The text lines of the sidebar and the spoken names of the cards. Every
// argument is filled in one pass, so a player called "%2" reads as typed.
namespace SidebarText {
// "mm:ss" with at least two digits each; minutes are not limited.
QString minutesAndSeconds(qint64 seconds);

// Status lines.
QString timeStatus(const QString &formattedTime);
QString failedAttemptsStatus(qint64 failedAttempts);
QString versusNames(const QStringList &playerNames);
QString versusScore(const QString &name, qint64 score);

// Highscore lines; rank counts from 1.
QString bestTimeLine(qint64 rank, const QString &name, qint64 elapsedSeconds);
QString fewestFailuresLine(qint64 rank, const QString &name, qint64 failedAttempts);
QString versusLine(qint64 rank, const QString &name, const std::optional<QString> &secondName,
                   std::optional<qint64> firstScore, std::optional<qint64> secondScore);

// "Card 3 of 12, face down" and its siblings, in the current language.
QString cardAccessibleName(int position, int count, bool faceUp, bool matched, bool removeMatch);
}
