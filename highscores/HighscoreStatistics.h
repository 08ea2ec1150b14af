#pragma once

#include "HighscoreEntry.h"

#include <QList>
#include <QString>

// What a player can read about their progress from the stored records: per
// board and round count the solo games, and per pair of names the record of
// their 1 vs 1 games. Pure, so that it runs on a worker.

// How the last games compare with the ones before them: the mean time of the
// last `games` games against the mean of the `games` before those.
struct TimeTrend
{
    enum class Direction { TooFewGames, Improving, Slower, Steady };
    Direction direction = Direction::TooFewGames;
    qint64 seconds = 0; // the difference of the two means, rounded, never negative
    int games = 0;      // games on each side; 0 with too few games
};

// One point of a chart; with more games than a chart has room for, a point
// stands for a run of games in a row.
struct StatisticsPoint
{
    qint64 lastGame = 0;       // 1-based number of the run's last game
    double seconds = 0;        // mean time of the run
    qint64 bestSoFar = 0;      // best time up to and including the run
    double failedAttempts = 0; // mean failed attempts of the run
};

struct SoloStatistics
{
    qint64 amountCards = 0;
    qint64 amountRounds = 0;
    qint64 gamesPlayed = 0;
    qint64 bestSeconds = 0;
    // Of the last min(20, gamesPlayed) games; of an even number of games the
    // mean of the middle two.
    double medianSeconds = 0;
    qint64 medianGames = 0;
    qint64 fewestFailedAttempts = 0;
    qint64 latestSeconds = 0;
    qint64 latestFailedAttempts = 0;
    qint64 mostSeconds = 0;
    qint64 mostFailedAttempts = 0;
    TimeTrend trend;
    // In the order played, at most the chart's room.
    QList<StatisticsPoint> points;
};

// A result of a pair's game, seen from the pair's first name.
struct PairResult
{
    qint64 ownScore = 0;
    qint64 otherScore = 0;
    enum class Outcome { Win, Loss, Draw } outcome = Outcome::Draw;
};

// The 1 vs 1 games of two names in either order, on every board. The names
// are ordered as in the pair's latest game.
struct HeadToHead
{
    QString firstName;
    QString secondName;
    qint64 wins = 0; // of firstName
    qint64 losses = 0;
    qint64 draws = 0;
    // Newest first, at most lastResultsKept.
    QList<PairResult> lastResults;
    // Position of the pair's latest game in the file; larger is newer.
    qsizetype latestGame = 0;
};

struct HighscoreStatistics
{
    // Every board (layout index 1 to 6) and round count with solo games, by
    // layout index, then rounds.
    QList<SoloStatistics> solo;
    // Newest pair first.
    QList<HeadToHead> pairs;

    const SoloStatistics *soloFor(qint64 amountCards, qint64 amountRounds) const;
};

namespace Statistics {
inline constexpr int medianOfLast = 20;
inline constexpr int trendGames = 10;
inline constexpr int lastResultsKept = 5;
inline constexpr int defaultChartPoints = 300;
}

HighscoreStatistics computeHighscoreStatistics(const QList<HighscoreEntry> &entries,
                                               int chartPoints = Statistics::defaultChartPoints);

// The pairs with the pair of names a and b (either order) first, the others
// keeping their order.
QList<HeadToHead> withPairFirst(QList<HeadToHead> pairs, const QString &a, const QString &b);

// The same pair seen from its other name: wins and losses and every result swapped.
HeadToHead swappedSides(const HeadToHead &pair);
