#pragma once

#include "HighscoreEntry.h"

#include <QList>
#include <QString>

namespace HighscoreModes {
inline const QString solo = QStringLiteral("solo");
inline const QString versus = QStringLiteral("versus");
}

// The three ranked lists of the sidebar. After a ranking the lists of the
// other mode are empty.
struct HighscoreLists
{
    QList<HighscoreEntry> bestTime;
    QList<HighscoreEntry> bestFailures;
    QList<HighscoreEntry> bestVersus;
};

// |firstPlayerScore - secondPlayerScore|, a missing score counting as 0.
// Unsigned, so that no pair of stored scores can overflow.
quint64 scoreDifference(const HighscoreEntry &entry);

// The records of one layout index, round count and mode ("solo" or "versus"),
// ranked best first and cut to limit, in one pass over the records (meant
// for a small limit). Records equal in both keys of a list
// keep the order in which they were given.
HighscoreLists rankHighscores(const QList<HighscoreEntry> &entries, qint64 layoutIndex, qint64 rounds,
                              const QString &mode, qsizetype limit);

// Every record, stably sorted by layout index, rounds, time and failed attempts.
QList<HighscoreEntry> sortedForExport(QList<HighscoreEntry> entries);
