#pragma once

// Highscore histories and timing shared by the benchmarks of the highscore
// file and the statistics window.

#include "BenchSupport.h"
#include "HighscoreEntry.h"

#include <QElapsedTimer>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <functional>

namespace bench {

struct HistoryShape
{
    quint32 seed;
    // Half the games solo-like on the smallest board with one round, as years of evenings have them.
    bool mostlySmallestBoard = false;
    // Names with a number, so that the lists see many players.
    bool numberedNames = false;
};

// count results on every board and a few round counts, a quarter 1 vs 1 between ten names.
inline QList<HighscoreEntry> history(int count, const HistoryShape &shape)
{
    QRandomGenerator random(shape.seed);
    static const QStringList names{"Anna", "Ben", "Cem", "Dana", "Eve", "Finn", "Gül", "Hannes", "Ida", "Jürgen"};
    QList<HighscoreEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        HighscoreEntry e;
        const bool usual = shape.mostlySmallestBoard && random.bounded(2) == 0;
        e.amountCards = usual ? 1 : random.bounded(1, 7);
        e.amountRounds = usual ? 1 : random.bounded(1, 4);
        e.elapsedSeconds = random.bounded(20, 900);
        e.failedAttempts = random.bounded(0, 60);
        e.playerName = names.at(random.bounded(names.size()));
        if (shape.numberedNames)
            e.playerName += QString::number(i % 97);
        if (random.bounded(4) == 0) {
            e.gameMode = QStringLiteral("versus");
            e.secondPlayerName = names.at(random.bounded(names.size()));
            e.firstPlayerScore = random.bounded(0, 21);
            e.secondPlayerScore = random.bounded(0, 21);
            if (*e.firstPlayerScore != *e.secondPlayerScore)
                e.winnerName = *e.firstPlayerScore > *e.secondPlayerScore ? e.playerName : *e.secondPlayerName;
        } else {
            e.gameMode = QStringLiteral("solo");
        }
        entries.append(e);
    }
    return entries;
}

inline double medianMs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

} // namespace bench
